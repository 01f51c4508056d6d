// The debug log. Patterns are fmt's: LogInfo("[Net] : {} = {}", name, error).
#pragma once

#include <fmt/core.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);
void WriteLog(LogLevel level, fmt::string_view pattern, fmt::format_args args);

template <typename... Args>
void LogDebug(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Debug, pattern, fmt::make_format_args(args...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Info, pattern, fmt::make_format_args(args...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteLog(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

/// The line of one call site that what a peer or the content sends can make it write without end,
/// such as one for every shot of every unit whose projectile the battle refuses. The first
/// `kShown` are written as they come, and after them only how many there have been, at each
/// tenfold, so that a whole battle of them takes a few lines of the log rather than rotating it
/// away. Kept `static` at its call site, for the life of the process, and counted again from the
/// first at each battle's start (`StartAgain`).
class RepeatedLine {
public:
    static constexpr size_t kShown = 5;

    explicit constexpr RepeatedLine(LogLevel level) : level_(level) {}
    RepeatedLine(const RepeatedLine&) = delete;
    RepeatedLine& operator=(const RepeatedLine&) = delete;

    template <typename... Args>
    void Write(fmt::format_string<Args...> pattern, Args&&... args) {
        const size_t count = Next();
        if (count <= kShown) {
            WriteLog(level_, pattern, fmt::make_format_args(args...));
        } else if (IsTenfold(count)) {
            WriteCount(fmt::string_view(pattern), count);
        }
    }
    /// How many times it has been written or counted since every count last started again.
    size_t Count() const;

    /// Starts the count of every call site again, so that the first lines of a fault that an
    /// earlier battle hit are written again for the next.
    static void StartAgain();

private:
    size_t Next();
    static bool IsTenfold(size_t count);
    void WriteCount(fmt::string_view pattern, size_t count) const;

    /// Which start the counts are at; each line's count is of the start that it saw last.
    static std::atomic<uint64_t> start_;

    LogLevel level_;
    std::atomic<size_t> count_{0};
    std::atomic<uint64_t> counted_start_{0};
};

/// The terminal shows warnings and errors, or what QUEENFALL_LOG (debug, info, warning, error) asks
/// for. This also writes every line to a file, which starts empty.
void LogToFile(const std::filesystem::path& file);

/// Collects every thread's log lines for as long as it lives.
class LogCapture {
public:
    using Entry = std::pair<LogLevel, std::string>;
    /// For a capture whose owner reports what it collects: the terminal and the log file show
    /// none of it meanwhile.
    struct InPlaceOfTheLog {};

    LogCapture() : LogCapture(0) {}
    /// Keeps only that many of the newest lines; 0 keeps all.
    explicit LogCapture(size_t newest);
    explicit LogCapture(InPlaceOfTheLog);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines(LogLevel at_least = LogLevel::Debug) const;
    std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
    /// The lines kept, oldest first, with their levels.
    std::vector<Entry> Entries() const;
    /// How many lines have come since it was made, kept or not.
    size_t Written() const;
    bool Contains(std::string_view part) const;
    void Clear();

private:
    friend void WriteLog(LogLevel level, std::string_view line);
    void Keep(LogLevel level, std::string_view line);

    size_t newest_ = 0;
    size_t written_ = 0;
    bool in_place_ = false;
    std::deque<Entry> lines_;
};

}  // namespace core
