// Calendar dates and signed spans, both counted in ticks of 100 ns.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A signed length of time. Its components all carry its sign.
struct TimeSpan {
    int64_t ticks = 0;

    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1e3); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A date between the years 1 and 9999; arithmetic stops at those ends. Comparing and subtracting
/// ignore the kind. The current date comes from `Clock`.
class DateTime {
public:
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks, DateKind kind = DateKind::Unspecified);
    /// Throws `ParseError` for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateKind kind = DateKind::Unspecified);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }
    static DateTime UnixEpoch() { return {1970, 1, 1, 0, 0, 0, DateKind::Utc}; }

    /// Reads "2024-05-17", optionally with "T" or a blank, "13:05[:09[.fffffff]]" and a zone. "Z"
    /// gives a universal date, an offset the same moment in local time.
    static std::optional<DateTime> TryParse(std::string_view text);

    int64_t Ticks() const { return ticks_; }
    DateKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    TimeSpan TimeOfDay() const { return {ticks_ % kTicksPerDay}; }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double n) const { return *this + TimeSpan::FromMilliseconds(n); }
    DateTime AddSeconds(double n) const { return *this + TimeSpan::FromSeconds(n); }
    DateTime AddMinutes(double n) const { return *this + TimeSpan::FromMinutes(n); }
    DateTime AddHours(double n) const { return *this + TimeSpan::FromHours(n); }
    DateTime AddDays(double n) const { return *this + TimeSpan::FromDays(n); }

    /// A date of unspecified kind counts as being of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The pattern's runs of y, M, d, H, h (12 hours), m, s and f are replaced.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks_ - other.ticks_}; }
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
    int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

}  // namespace core
