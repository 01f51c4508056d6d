// The battle's clocks: the pause of the battle alone, the game speed, and the real clock.
#include "battle_client/battle_timer.h"

#include "engine/objects/time.h"
#include "tests/engine/world_test_base.h"

namespace {

// The timer's state is static, so it is reset on both sides of a test; a pause or speed left
// behind would carry over into the next one.
class BattleTimerTest : public WorldTest {
protected:
    BattleTimerTest() { BiTimer::Reset(); }
    ~BattleTimerTest() override { BiTimer::Reset(); }
};

TEST_F(BattleTimerTest, APauseOfTheBattleHoldsItsClockAndNotTheGames) {
    BiTimer::SetIsPauseTimer(true);
    RunFrames(10);
    BiTimer::SetIsBattleTimePaused(true);
    const float held = BiTimer::GetBattleTime();
    RunFrames(50, 0.1);
    BiTimer::SetIsBattleTimePaused(true);  // Already held: the pause keeps its start.
    RunFrames(50, 0.1);
    EXPECT_EQ(BiTimer::GetBattleTime(), held);
    EXPECT_EQ(BiTimer::GetBattleDeltaTime(), 0);
    EXPECT_GT(BiTimer::GetDeltaTime(), 0);

    BiTimer::SetIsBattleTimePaused(false);
    BiTimer::SetIsBattleTimePaused(false);  // Nothing runs, so nothing ends.
    RunFrames(10);
    // Two runs of 50 frames at 0.1 s were held, 10 s in all. The frames after the release move
    // both clocks alike, so the gap stays 10. Had the repeated call restarted the pause, only 5 s
    // would be missing.
    EXPECT_NEAR(BiTimer::GetTime() - BiTimer::GetBattleTime(), 10, 1e-3);
    EXPECT_FLOAT_EQ(BiTimer::GetBattleDeltaTime(), BiTimer::GetDeltaTime());
}

TEST_F(BattleTimerTest, ABattleAgainstAnotherPlayerRunsOnTheRealClock) {
    // With the pause timer off, neither the half speed nor the pause of the battle has an effect
    // on these clocks.
    BiTimer::SetIsPauseTimer(false);
    BiTimer::SetTimeScale(0.5f);
    BiTimer::SetIsBattleTimePaused(true);
    RunFrames(10);
    const float now = BiTimer::GetRealTime();
    EXPECT_EQ(BiTimer::GetTime(), now);
    EXPECT_EQ(BiTimer::GetBattleTime(), now);
    EXPECT_EQ(BiTimer::GetBattleDeltaTime(), BiTimer::GetRealDeltaTime());
    EXPECT_GT(BiTimer::GetRealDeltaTime(), 0);

    // The real clock is read once a frame.
    clock.AdvanceSeconds(1);
    EXPECT_EQ(BiTimer::GetRealTime(), now);
    RunFrames();
    // The second added by hand plus the 0.02 s of the one frame just run.
    EXPECT_NEAR(BiTimer::GetRealTime() - now, 1.02, 1e-3);
}

TEST_F(BattleTimerTest, TheGameSpeedWaitsForTheEndOfAPause) {
    BiTimer::SetIsPaused(true);
    BiTimer::SetTimeScale(2);
    EXPECT_EQ(engine::Time::Scale(), 0);
    BiTimer::SetIsPaused(false);
    EXPECT_EQ(engine::Time::Scale(), 2);

    BiTimer::SetIsPaused(true);
    // A reset in the middle of a pause ends it and also drops the speed of 2.
    BiTimer::Reset();
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_FALSE(BiTimer::IsPaused());
}

}  // namespace
