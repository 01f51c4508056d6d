/*
 * Helpers for time stamps, debug output, database dates and process information, built on
 * `core::Clock` and Linux calls.
 */
#include "net/common/unit_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include "core/format.h"
#include "core/log.h"

namespace CommonSvr::CUnitUtil {

std::string TimeStamp() {
    const core::DateTime now = core::Clock::Now();
    return core::Format("[{0:D4}-{1:D2}-{2:D2} {3:D2}.{4:D2}.{5:D2}.{6:D3}]", now.Year(),
                        now.Month(), now.Day(), now.Hour(), now.Minute(), now.Second(),
                        now.Millisecond());
}

void OutputDebugString(std::string_view str) {
    core::WriteLog(core::LogLevel::Debug, core::Format("{0} {1}", TimeStamp(), str));
}

std::optional<core::DateTime> ConvertDBstrToDate(std::string_view strDBDate) {
    // Expects two digits each for year, month and day. Years below "30" belong to the 2000s: "29"
    // gives 2029, "30" gives 1930.
    if (strDBDate.size() != 6) return std::nullopt;
    const std::string_view year = strDBDate.substr(0, 2);
    return core::DateTime::TryParse(fmt::format("{}{}-{}-{}", year < "30" ? 20 : 19, year,
                                                strDBDate.substr(2, 2), strDBDate.substr(4)));
}

std::string GetCurDBDateTime() { return core::Clock::Now().ToString("yyyy/MM/dd hh:mm:ss.fff"); }

// Uses the modification time of the running executable's file, in local time. If `stat` fails, the
// result is the Unix epoch.
core::DateTime GetCompileTime() {
    struct stat program {};
    const double seconds = stat("/proc/self/exe", &program) == 0 ? program.st_mtime : 0;
    return core::DateTime::UnixEpoch().AddSeconds(seconds).ToLocalTime();
}

// The kernel's thread id, not the `pthread_self` handle.
uint32_t GetCurrentThreadId() { return static_cast<uint32_t>(gettid()); }

}  // namespace CommonSvr::CUnitUtil
