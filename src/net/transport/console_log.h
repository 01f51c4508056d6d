// The transport's own diagnostics: plain lines on standard output.
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <string_view>

namespace NetworkLib {

enum class eLogLevel { LEVEL_1, LEVEL_2, LEVEL_3, LEVEL_4, LEVEL_5 };

/// A line without a level is always written.
class CLog {
public:
    static void SetLogLevel(eLogLevel level) { m_level = level; }

    static void PrintLog(std::string_view str, eLogLevel level = eLogLevel::LEVEL_1) {
        if (m_level >= level) Print(str);
    }
    static void PrintWarn(std::string_view str, eLogLevel level = eLogLevel::LEVEL_1) {
        PrintLog(str, level);
    }
    static void PrintError(std::string_view str, eLogLevel level = eLogLevel::LEVEL_1) {
        PrintLog(str, level);
    }
    static void Print(std::string_view str) { fmt::print("{}\n", str); }

private:
    static inline std::atomic<eLogLevel> m_level = eLogLevel::LEVEL_5;
};

}  // namespace NetworkLib
