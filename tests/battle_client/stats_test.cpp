// A unit's values and a Queen's energy between the server's updates.
#include "battle_client/units/stats.h"

#include "battle_client/battle_timer.h"
#include "tests/engine/world_test_base.h"

namespace {

class StatsTest : public WorldTest {
protected:
    StatsTest() {
        BiTimer::Reset();
        BiTimer::SetIsPauseTimer(true);
        // One energy a second up to 10, so a frame of 0.1 s adds 0.1.
        queen.maxEnergy = 10;
        queen.energyRegen = 1;
    }
    ~StatsTest() override { BiTimer::Reset(); }

    /// One frame of a tenth of a second, then the Queen's update.
    void Regenerate() {
        RunFrames(1, 0.1);
        queen.Update();
    }

    BiStatsQueen queen;
};

TEST_F(StatsTest, EnergyGrowsByTheBattleClockAndIsShownRoundedHalfToEven) {
    struct Case {
        float before, after;
        int shown;
    };
    // The third number tells the rounding apart: 4.5 shows as 4 and 5.5 as 6, each going to the
    // even neighbour, while 4.6 shows as 5. The last two cases stop at the maximum of 10.
    for (const auto [before, after, shown] :
         {Case{4.4f, 4.5f, 4}, {4.5f, 4.6f, 5}, {5.4f, 5.5f, 6}, {9.9f, 10, 10}, {10, 10, 10}}) {
        queen.realEnergy = before;
        Regenerate();
        EXPECT_FLOAT_EQ(queen.realEnergy, after) << before;
        EXPECT_EQ(queen.GetCurrentEnergy(), shown) << before;
    }

    BiTimer::SetIsBattleTimePaused(true);
    queen.SetCurrentEnergy(3);
    Regenerate();
    EXPECT_EQ(queen.realEnergy, 3) << "a held battle regenerates nothing";
}

TEST_F(StatsTest, TheServersEnergyStandsUntilTheNextUpdate) {
    // The setter takes a value above the maximum of 10 as it comes; the cap is applied by the next
    // Update().
    queen.SetCurrentEnergy(15);
    EXPECT_EQ(queen.GetCurrentEnergy(), 15);
    EXPECT_EQ(queen.realEnergy, 15);
    Regenerate();
    EXPECT_EQ(queen.GetCurrentEnergy(), 10);
}

TEST_F(StatsTest, DamageStopsAtZeroAndACopyHasFullHitPoints) {
    BiStats unit;
    unit.maxHP = 100;
    unit.curHP = 30;
    unit.movSpd = 2;
    BiStats copy;
    copy.IsPaused = true;
    // The copy's hit points come from the maximum of 100, not from the 30 that are left, and its
    // own pause flag is not overwritten.
    unit.CopyTo(copy);
    EXPECT_EQ(copy.curHP, 100);
    EXPECT_EQ(copy.movSpd, 2);
    EXPECT_TRUE(copy.IsPaused);

    // 50 damage on 30 hit points ends at 0, not at -20.
    unit.SetDamage(50);
    EXPECT_EQ(unit.curHP, 0);
}

TEST_F(StatsTest, OnlyAQueenHasEnergyAndEmptyMaximaGiveEmptyShares) {
    BiStats unit;
    // On a plain unit both setters are without effect. Its maxima stay 0, and the shares must then
    // be 0 and not the result of a division by zero.
    unit.SetMaxEnergy(10);
    unit.SetCurrentEnergy(5);
    EXPECT_EQ(unit.GetMaxEnergy(), 0);
    EXPECT_EQ(unit.GetCurrentEnergy(), 0);
    EXPECT_EQ(unit.GetNormalizedEnergy(), 0);
    EXPECT_EQ(unit.GetNormalizedLife(), 0);

    BiStatsQueen empty;
    empty.currentEnergy = 3;
    EXPECT_EQ(empty.GetNormalizedEnergy(), 0);

    queen.currentEnergy = 5;
    queen.QueenGrade = 2;
    queen.realEnergy = 5.4f;
    // A clone takes over the shown energy and the maximum, while the grade and the exact energy
    // start at 0. The casts to a reference throw if the clone is not a Queen.
    const auto copy = queen.Clone();
    EXPECT_EQ(copy->GetCurrentEnergy(), 5);
    EXPECT_EQ(copy->GetMaxEnergy(), 10);
    EXPECT_EQ(dynamic_cast<BiStatsQueen&>(*copy).QueenGrade, 0);
    EXPECT_EQ(dynamic_cast<BiStatsQueen&>(*copy).realEnergy, 0);
}

}  // namespace
