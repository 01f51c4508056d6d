/*
 * Writes the log through one stream, with a single mutex around opening, closing and writing.
 * `Log` adds a prefix and goes through `WriteLine` to `Write`, which flushes each time, so a line
 * is handed to the system at once.
 */
#include "net/common/ez_log.h"

#include <filesystem>

#include "core/error.h"
#include "core/format.h"
#include "net/common/unit_util.h"

namespace CommonSvr {

void CEzLog::Create(std::string_view strFileName, LogType Type) {
    const std::string folder = std::filesystem::current_path().string() + "/Log/";
    // Not checked, as a missing folder makes the opening below fail, and that throws.
    std::error_code reported_by_open;
    std::filesystem::create_directories(folder, reported_by_open);

    const bool timed = Type == LogType::FILE_NAME_ADD_TIME;
    const std::scoped_lock lock(mutex_);
    m_strFileName = folder + (timed ? CUnitUtil::TimeStamp() : "") + std::string(strFileName);
    // The assignment closes any file opened before. If the new one fails to open, later writes are
    // dropped.
    m_Sw = std::ofstream(m_strFileName, timed ? std::ios::trunc : std::ios::app);
    if (!m_Sw) throw core::Error("cannot open " + m_strFileName);
}

void CEzLog::Close() {
    const std::scoped_lock lock(mutex_);
    m_Sw.close();
}

void CEzLog::Write(std::string_view str) {
    const std::scoped_lock lock(mutex_);
    if (!m_Sw.is_open()) return;
    if (m_WriteType == WRITE_TYPE::TIME) m_Sw << CUnitUtil::TimeStamp();
    m_Sw << str << std::flush;
}

void CEzLog::Log(std::string_view str, LOG_TYPE type) {
    WriteLine(core::Format(type == LOG_TYPE::NONE   ? "{0}"
                           : type == LOG_TYPE::INFO ? "[INFO]{0}"
                                                    : "[ERROR]{0}",
                           str));
}

}  // namespace CommonSvr
