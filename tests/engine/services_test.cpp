/*
 * Exercises timers and per-folder storage through the engine's static services. Callbacks run
 * inside PumpServices once the manual clock has advanced, while preferences and the device
 * identifier follow the folders last given to SetFolders, so those tests set them first.
 */
#include "engine/services/services.h"

#include <gmock/gmock.h>

#include "core/clock.h"
#include "core/files.h"
#include "core/log.h"
#include "engine/services/device.h"
#include "engine/services/interval_timer.h"
#include "engine/services/preferences.h"

namespace {

using namespace engine;

TEST(IntervalTimer, FollowsTheClockAndMayBeStoppedByACallback) {
    core::ManualClock clock;
    std::string fired;
    IntervalTimer beat, once, doomed;
    beat.Start(100, /*repeat=*/true, [&] { fired += 'b'; });
    doomed.Start(160, false, [&] { fired += 'd'; });
    // The second Start replaces this pending run, so '?' never appears.
    once.Start(10, false, [&] { fired += '?'; });
    once.Start(150, false, [&] {
        fired += 'o';
        doomed.Stop();
    });

    // At 200 ms, once (due 150) runs before beat (due 200) and stops doomed (due 160) within the
    // same pump. The 1000 ms step yields one 'b', not ten.
    for (const int step : {99, 1, 100, 1000, 0}) {
        clock.AdvanceMilliseconds(step);
        PumpServices();
        fired += '.';
    }
    EXPECT_EQ(fired, ".b.ob.b..");
    EXPECT_TRUE(beat.IsRunning());
    EXPECT_FALSE(once.IsRunning());
}

TEST(Preferences, AreKeptPerDataFolder) {
    const core::TemporaryFolder first, second;
    Device::SetFolders(first.Path(), first.Path());
    Preferences::SetInt("FRAME", 60);
    // The quotes and dashes would break SQL assembled from raw text.
    Preferences::SetString("it's", "한국어'; --");
    Preferences::SetString("gone", "x");
    Preferences::Remove("gone");
    const std::string identifier = Device::UniqueIdentifier();

    Device::SetFolders(second.Path(), second.Path());
    EXPECT_EQ(Preferences::GetInt("FRAME", 30), 30);
    EXPECT_NE(Device::UniqueIdentifier(), identifier);

    Device::SetFolders(first.Path(), first.Path());
    // The fallback differs from 60, so only a stored value passes.
    EXPECT_EQ(Preferences::GetInt("FRAME", 30), 60);
    EXPECT_EQ(Preferences::GetString("it's"), "한국어'; --");
    EXPECT_FALSE(Preferences::Has("gone"));
    EXPECT_EQ(Device::UniqueIdentifier(), identifier);
}

TEST(Preferences, WorkFromMemoryWhenTheirFileIsDamaged) {
    const core::TemporaryFolder folder;
    ASSERT_TRUE(
        core::WriteFileAtomically(folder.Path() / "preferences.sqlite", std::string(999, '?')));
    Device::SetFolders(folder.Path(), folder.Path());
    const core::LogCapture log;
    Preferences::SetInt("BGM", 1);
    EXPECT_EQ(Preferences::GetInt("BGM"), 1);
    // Two calls, yet the damage is logged once.
    EXPECT_EQ(log.Errors().size(), 1);
}

}  // namespace
