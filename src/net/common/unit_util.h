// Tick counts and time stamps.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"

namespace CommonSvr::CUnitUtil {

inline uint32_t GetTickCount() { return core::Clock::TickCount(); }
inline int GetTickCountInt() { return static_cast<int>(GetTickCount()); }

/// Such as "[2016-03-05 14.07.09.042]", in local time.
std::string TimeStamp();
void OutputDebugString(std::string_view str);
/// From "yyMMdd", where years up to 29 are in this century.
std::optional<core::DateTime> ConvertDBstrToDate(std::string_view strDBDate);
std::string GetCurDBDateTime();
/// When the running program's file was written, in local time.
core::DateTime GetCompileTime();
uint32_t GetCurrentThreadId();

}  // namespace CommonSvr::CUnitUtil
