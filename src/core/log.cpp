#include "core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "core/text.h"

namespace core {
namespace {

/// The most bytes that the log file takes, where a run of twelve hours' play logs some 3 MB. Beyond
/// it the file starts again, and the one before is kept beside it as `NAME.1.EXT`, so that a server
/// that has the game log a line for each of its records fills no more than twice this.
constexpr size_t kLargestLogFile = size_t{16} << 20;

spdlog::sink_ptr TerminalSink() {
    auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    const char* wanted = std::getenv("QUEENFALL_LOG");
    // An unknown name reads as "off", and a slip of the finger should not hide errors.
    const auto level = spdlog::level::from_str(wanted ? wanted : "");
    sink->set_level(level == spdlog::level::off ? spdlog::level::warn : level);
    return sink;
}

struct Log {
    Log() {
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::debug);
    }

    std::mutex mutex;
    spdlog::logger logger{"", TerminalSink()};
    std::vector<LogCapture*> captures;
    /// The captures that take the log's place.
    size_t in_place = 0;
};

// Never destroyed, because the destructors of other static objects log.
Log& TheLog() {
    static Log& log = *new Log;
    return log;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                     spdlog::level::warn, spdlog::level::err};
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    if (log.in_place == 0) {
        log.logger.log(kLevels[static_cast<int>(level)],
                       spdlog::string_view_t(line.data(), line.size()));
    }
    for (LogCapture* capture : log.captures) capture->Keep(level, line);
}

void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    WriteLog(level, fmt::vformat(pattern, args));
}

std::atomic<uint64_t> RepeatedLine::start_{0};

size_t RepeatedLine::Count() const { return counted_start_ == start_ ? count_.load() : 0; }

void RepeatedLine::StartAgain() { ++start_; }

size_t RepeatedLine::Next() {
    // Two threads that meet a new start may both count from zero: a line or two more at most.
    const uint64_t start = start_;
    if (counted_start_.exchange(start) != start) count_ = 0;
    return ++count_;
}

bool RepeatedLine::IsTenfold(size_t count) {
    while (count % 10 == 0) count /= 10;
    return count == 1;
}

void RepeatedLine::WriteCount(fmt::string_view pattern, size_t count) const {
    WriteLog(level_,
             fmt::format("[Repeated] : \"{}\" has come {} times; the first {} were written, "
                         "and after them only each tenfold",
                         std::string_view(pattern.data(), pattern.size()), count, kShown));
}

void LogToFile(const std::filesystem::path& file) {
    try {
        // A device or a pipe is written as it is: it would be renamed, not emptied.
        std::error_code error;
        const auto status = std::filesystem::status(file, error);
        const bool regular = std::filesystem::is_regular_file(status) ||
                             status.type() == std::filesystem::file_type::not_found;
        spdlog::sink_ptr sink;
        if (regular) {
            // The file starts empty, and the last run's lines are kept as the one before. In a
            // folder where the file cannot be renamed, such as a read-only one, the last run's
            // lines are given up, and the file is still emptied at its bound.
            try {
                sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                    file.string(), kLargestLogFile, 1, /*rotate_on_open=*/true);
            } catch (const spdlog::spdlog_ex&) {
                sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
                    file.string(), kLargestLogFile, 1, /*rotate_on_open=*/false);
            }
        } else {
            sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
        }
        const std::scoped_lock lock(TheLog().mutex);
        TheLog().logger.sinks().resize(1);
        TheLog().logger.sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& error) {
        LogWarning("No log file: {}", error.what());
    }
}

LogCapture::LogCapture(size_t newest) : newest_(newest) {
    const std::scoped_lock lock(TheLog().mutex);
    TheLog().captures.push_back(this);
}

LogCapture::LogCapture(InPlaceOfTheLog) : LogCapture(0) {
    const std::scoped_lock lock(TheLog().mutex);
    in_place_ = true;
    ++TheLog().in_place;
}

LogCapture::~LogCapture() {
    const std::scoped_lock lock(TheLog().mutex);
    std::erase(TheLog().captures, this);
    if (in_place_) --TheLog().in_place;
}

void LogCapture::Keep(LogLevel level, std::string_view line) {
    ++written_;
    if (newest_ > 0 && lines_.size() == newest_) lines_.pop_front();
    lines_.emplace_back(level, line);
}

std::vector<LogCapture::Entry> LogCapture::Entries() const {
    const std::scoped_lock lock(TheLog().mutex);
    return {lines_.begin(), lines_.end()};
}

size_t LogCapture::Written() const {
    const std::scoped_lock lock(TheLog().mutex);
    return written_;
}

std::vector<std::string> LogCapture::Lines(LogLevel at_least) const {
    const std::scoped_lock lock(TheLog().mutex);
    std::vector<std::string> lines;
    for (const auto& [level, line] : lines_) {
        if (level >= at_least) lines.push_back(line);
    }
    return lines;
}

bool LogCapture::Contains(std::string_view part) const {
    return std::ranges::any_of(Lines(),
                               [&](const auto& line) { return core::Contains(line, part); });
}

void LogCapture::Clear() {
    const std::scoped_lock lock(TheLog().mutex);
    lines_.clear();
}

}  // namespace core
