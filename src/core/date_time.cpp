/*
 * Keeps a date as ticks since the start of year 1, together with its kind, and leaves the calendar
 * to `std::chrono` and local offsets to the C library. Dates given in parts, as numbers or text,
 * are checked by `TicksOf`; the constructor throws for an impossible one, and `TryParse` returns
 * nothing. Sums and conversions go through the constructor from ticks, which clamps to the
 * supported range.
 */
#include "core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "core/error.h"
#include "core/numeric.h"

namespace core {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int kFractionDigits = 7;

// Tick 0 falls on day -719,162 of the Unix count, which is 1 January of year 1.
std::chrono::year_month_day CalendarDay(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kDaysBeforeUnixEpoch));
}

std::optional<int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // The ranges are checked before the `chrono` types are built, since those store month and day
    // in a narrow type. `date.ok()` then refuses days that the month lacks, such as 31 April.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const auto date = std::chrono::year(year) / month / day;
    if (!date.ok()) return std::nullopt;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return (days + kDaysBeforeUnixEpoch) * kTicksPerDay + hour * kTicksPerHour +
           minute * kTicksPerMinute + second * kTicksPerSecond;
}

// The argument must be universal time, because the offset depends on the moment. A failed lookup
// counts as no offset.
int64_t LocalOffsetAt(int64_t universal_ticks) {
    const time_t seconds =
        (universal_ticks - kDaysBeforeUnixEpoch * kTicksPerDay) / kTicksPerSecond;
    tm local{};
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * kTicksPerSecond : 0;
}

/// Consumes a date's text from the front, and remembers whether it ever failed to match.
struct DateScanner {
    std::string_view rest;
    bool ok = true;

    // Takes at most one character, and leaves the text alone when it does not match, so optional
    // parts can be tried.
    bool Skip(std::string_view any_of) {
        if (rest.empty() || any_of.find(rest.front()) == std::string_view::npos) return false;
        rest.remove_prefix(1);
        return true;
    }
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }
    int TakeDigit() {
        const int digit = rest.front() - '0';
        rest.remove_prefix(1);
        return digit;
    }
    int Number(int max_digits) {
        // A failure sticks while scanning goes on, so `TryParse` needs to look at `ok` only once,
        // at the end.
        ok = ok && AtDigit();
        int value = 0;
        while (max_digits-- > 0 && AtDigit()) value = value * 10 + TakeDigit();
        return value;
    }
    int NumberAfter(std::string_view separators) {
        // `Skip` stands first so that the separator is consumed even after an earlier failure.
        ok = Skip(separators) && ok;
        return Number(2);
    }
    int64_t FractionTicks() {
        int64_t ticks = 0;
        // ".25" adds two tenths and five hundredths of a second. Once `unit` has reached 0,
        // further digits are consumed without effect.
        for (int64_t unit = kTicksPerSecond / 10; AtDigit(); unit /= 10)
            ticks += TakeDigit() * unit;
        return ticks;
    }
};

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr auto kLongest = static_cast<double>(DateTime::kMaxTicks);
    const double ticks = std::round(milliseconds * kTicksPerMillisecond);
    // Clamped while still a `double`, since converting one that is out of range to an integer is
    // undefined.
    return {Truncate<int64_t>(std::clamp(ticks, -kLongest, kLongest))};
}

DateTime::DateTime(int64_t ticks, DateKind kind)
    : ticks_(std::clamp<int64_t>(ticks, 0, kMaxTicks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind)
    : kind_(kind) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw ParseError("there is no such date");
    ticks_ = *ticks;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    DateScanner scan{text};
    const int year = scan.Number(4);
    const int month = scan.NumberAfter("-/");
    const int day = scan.NumberAfter("-/");
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (scan.Skip("T ")) {
        // Once a separator announces a time, hour and minute are required; seconds and fraction
        // stay optional.
        hour = scan.Number(2);
        minute = scan.NumberAfter(":");
        if (scan.Skip(":")) second = scan.Number(2);
        if (scan.Skip(".")) fraction = scan.FractionTicks();
    }

    const bool universal = scan.Skip("Z");
    std::optional<int64_t> offset;
    // `west` is read before `Skip` removes the sign. After a "Z" no offset is taken, so one that
    // follows is left in `rest` and fails the parse.
    if (const bool west = scan.rest.starts_with('-'); !universal && scan.Skip("+-")) {
        offset = scan.Number(2) * kTicksPerHour;
        // Accepts "+05", "+0530" and "+05:30". The sign is applied afterwards, so it covers the
        // minutes as well.
        if (scan.Skip(":") || scan.AtDigit()) *offset += scan.Number(2) * kTicksPerMinute;
        if (west) offset = -*offset;
    }

    const auto whole = TicksOf(year, month, day, hour, minute, second);
    if (!scan.ok || !scan.rest.empty() || !whole) return std::nullopt;
    // 12:00+02:00 is 10:00 universal time, which is then returned as local time.
    if (offset) return DateTime(*whole + fraction - *offset, DateKind::Utc).ToLocalTime();
    return DateTime(*whole + fraction, universal ? DateKind::Utc : DateKind::Unspecified);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks_).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(ticks_).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(ticks_).day()); }

DateTime DateTime::ToLocalTime() const {
    // An unspecified date is taken as universal here, but as local in `ToUniversalTime`.
    if (kind_ == DateKind::Local) return *this;
    return DateTime(ticks_ + LocalOffsetAt(ticks_), DateKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateKind::Utc) return *this;
    // The first guess can lie on the wrong side of a change to or from summer time.
    const int64_t guess = ticks_ - LocalOffsetAt(ticks_);
    // Suppose the offset goes from +1 to +2 hours at 01:00 universal time. Local 01:30 first finds
    // +2, which puts the guess at 23:30 the day before; the offset there is +1, and the result is
    // 00:30.
    return DateTime(ticks_ - LocalOffsetAt(guess), DateKind::Utc);
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // A run of one letter is one field, and its length is the minimum width: March is "03" for
        // "MM". When the run reaches the end, the search finds nothing and `min` supplies the
        // length.
        const size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        const auto append = [&](int value) { text += fmt::format("{:0{}}", value, run); };
        switch (letter) {
            case 'y': append(run <= 2 ? Year() % 100 : Year()); break;
            case 'M': append(Month()); break;
            case 'd': append(Day()); break;
            case 'H': append(Hour()); break;
            // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
            case 'h': append((Hour() + 11) % 12 + 1); break;
            case 'm': append(Minute()); break;
            case 's': append(Second()); break;
            case 'f':
                // Padded before it is cut, so leading zeros survive: 50 ms is "0500000", and "fff"
                // keeps "050". Digits are cut off, not rounded.
                text +=
                    fmt::format("{:0{}}", ticks_ % kTicksPerSecond, kFractionDigits).substr(0, run);
                break;
            default: text.append(run, letter);
        }
        pattern.remove_prefix(run);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is clamped first so that the sum cannot overflow; the constructor then clamps the
    // sum.
    return DateTime(ticks_ + std::clamp(span.ticks, -kMaxTicks, kMaxTicks), kind_);
}

}  // namespace core
