// Soft assertions: a failed one writes an error line and the program goes on.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "core/format.h"
#include "core/log.h"

namespace CommonSvr::CExCheck {

inline void AssertXLog(bool b, std::string_view str) {
    if (!b) core::WriteLog(core::LogLevel::Error, str);
}
inline void AssertXA(bool b, std::string_view str) { AssertXLog(b, str); }
inline void AssertX(bool b, std::string_view str) { AssertXA(b, str); }

/// The servers' tracing, which is off in the client.
inline void Trace(std::string_view) {}
inline void Log(std::string_view) {}

/// The caller's function and line.
inline std::string __Function(std::source_location where = std::source_location::current()) {
    return core::Format("{0}({1})", where.function_name(), where.line());
}

}  // namespace CommonSvr::CExCheck
