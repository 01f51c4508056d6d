/*
 * Checks time under a clock that the test steps by hand, calendar dates read from and written to
 * text, and random numbers that repeat under a seed.
 */
#include "core/clock.h"

#include <gtest/gtest.h>

#include "core/random.h"

namespace core {
namespace {

TEST(Clock, MovesOnlyWhenSteppedAndNeverBack) {
    TimeSpan stepped_to;
    {
        ManualClock clock;
        const uint32_t ticks = Clock::TickCount();
        const DateTime date = Clock::UtcNow();
        Stopwatch watch = Stopwatch::StartNew();
        clock.AdvanceMilliseconds(250);
        // Stopped between the two steps, the watch holds 250 ms while the clock goes on to 250 +
        // 60,000.
        watch.Stop();
        clock.AdvanceSeconds(60);
        EXPECT_EQ(Clock::TickCount() - ticks, 60'250u);
        EXPECT_EQ((Clock::UtcNow() - date).TotalMilliseconds(), 60'250);
        EXPECT_EQ(watch.ElapsedMilliseconds(), 250);
        stepped_to = Clock::Elapsed();
    }
    // The manual clock is gone here, yet time may not fall below where it was stepped to.
    EXPECT_GE(Clock::Elapsed(), stepped_to);
}

TEST(DateTime, ReadsAndWritesCalendarDates) {
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    const auto date = DateTime::TryParse("2024-02-29T13:05:09.25Z");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->Kind(), DateKind::Utc);
    // hh counts twelve hours, so 13 becomes 01, and the leap day is followed by 1 March.
    EXPECT_EQ(date->AddDays(1).ToString("yyyy/MM/dd hh:mm:ss.fff"), "2024/03/01 01:05:09.250");
    EXPECT_EQ(DateTime::TryParse("2024-02-29T22:05:09.25+09:00")->ToUniversalTime(), *date);
    // Going below the earliest date stops at it.
    EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
    for (const char* bad : {"", "2023-02-29", "2024-01-01T24:00", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    }
}

TEST(Random, RepeatsUnderASeedAndExcludesItsUpperBound) {
    const auto draw = [] {
        Random::SeedAll(7);
        return std::pair(Random().Next(), Random::Shared().Next());
    };
    EXPECT_EQ(draw(), draw());

    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(random.Next(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Next(5, 5), 5);
}

}  // namespace
}  // namespace core
