// The servers' file log, in the folder "Log" under the working folder. Any thread may write to it.
#pragma once

#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace CommonSvr {

enum class LOG_TYPE { NONE, INFO, ERROR };

class CEzLog {
public:
    enum class LogType { NONE, FILE_NAME_ADD_TIME };
    enum class WRITE_TYPE { NONE, TIME };

    CEzLog() = default;
    explicit CEzLog(std::string_view strFileName, LogType Type = LogType::FILE_NAME_ADD_TIME) {
        Create(strFileName, Type);
    }

    /// A file with the time in its name starts empty; another is appended to. Throws `core::Error`
    /// when it cannot be opened.
    void Create(std::string_view strFileName, LogType Type);
    void ReCreate(std::string_view strFileName) { Create(strFileName, LogType::NONE); }
    void Close();

    void Write(std::string_view str);
    void WriteLine(std::string_view str) { Write(std::string(str) + "\n"); }
    void Log(std::string_view str, LOG_TYPE type);

    WRITE_TYPE m_WriteType = WRITE_TYPE::TIME;
    std::string m_strFileName;

private:
    std::mutex mutex_;
    std::ofstream m_Sw;
};

}  // namespace CommonSvr
