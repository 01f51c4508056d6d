/*
 * Plays the computer's side of a battle in two ways, from a script of rows and by its own choice
 * of cards, and judges it by the packets that reach the blue player. A script test installs its
 * rows, begins the battle, ticks the clock and compares the resulting plays. An auto-play test
 * deals a deck and checks which cards are played and when. The balance table needs no battle and
 * is tested by itself at the end.
 */
#include "tests/battle/arena.h"

namespace {

class AiTest : public Arena {
protected:
    /// The red deck has the soldier (card 1), a dummy that can be put anywhere (2) and a skill (3).
    void BeginScript(std::initializer_list<std::string_view> rows) {
        // The rows go into the stage before the battle begins. The cards are dealt afterwards,
        // because a new battle replaces the room that would have held them.
        SetScript(rows);
        BeginAgainstComputer(GAME_MODE::SINGLE);
        CRefUnit anywhere = Dummy();
        anywhere.m_UseMethod = CARD_USE_METHOD::SELECT;
        anywhere.m_btAreaIdx = kField;
        CRefSkill skill = Skill(EFFECT_TYPE::UNIT_CRUSH);
        // `Skill` hands out running IDs above 1000, so the ID is overwritten with the one that the
        // script rows name.
        skill.m_nRefID = 3;
        Deal(kRed, Soldier());
        Deal(kRed, anywhere);
        Deal(kRed, skill);
    }

    void BeginAutoPlay(std::initializer_list<CRefUnit> deck) {
        BeginAgainstComputer(GAME_MODE::SINGLE_TRAINING);
        for (const CRefUnit& row : deck) Deal(kRed, row);
        battle->Red().Session().m_MgrMatch.UseAutoAI();
        Room().Start();
    }

    /// "card@milliseconds" for each play.
    std::vector<std::string> Plays() const {
        std::vector<std::string> plays;
        for (const auto& play : blue.Of<PVP_C_MATCH_USE_SLOT>())
            plays.push_back(fmt::format("{}@{}", play->nRefCardID, play->packetGameTime));
        return plays;
    }
};

// The inner block runs three times in each of the two outer passes, which gives 2 * (1 + 3) = 8
// plays before the last two.
TEST_F(AiTest, AScriptRepeatsNestedBlocksAndCountsEachDelayFromTheCommandBefore) {
    BeginScript({"100,0,0,0,0,0,0,2,0", "1,1,0,1,1,1,1,1,a", "100,0,0,0,0,0,0,3,0",
                 "2,0,0,1,1,3,1,1,0|0", "101,0,0,0,0,0,0,0,0", "101,0,0,0,0,0,0,0,0",
                 "1,70,0,1,1,1|2,200|100,2|1,r", "1,0,0,1,1,404,1,1,a"});
    Tick(100);
    EXPECT_THAT(Plays(), ElementsAre("1@1000", "3@1000", "3@1000", "3@1000", "1@2000", "3@2000",
                                     "3@2000", "3@2000", "1@6500", "1@6500"));
    // The list holds each ID once, in order of first mention. Card 404 is in it although it was
    // never dealt and makes no play.
    EXPECT_THAT(Stage().m_TablePVEAI->GetTotalCardList(), ElementsAre(1, 3, 2, 404));
}

TEST_F(AiTest, UnmatchedRepeatsAreLogged) {
    SetScript({"101,0,0,0,0,0,0,0,0", "10,1,1,0,0,0,0,0,0", "100,0,0,0,0,0,0,2,0"});
    EXPECT_EQ(TakeErrors().size(), 2u);
    // Neither the end without a start nor the start without an end is kept, so only the middle row
    // becomes a command.
    EXPECT_EQ(Stage().m_TablePVEAI->commandList.size(), 1u);
}

TEST_F(AiTest, AScriptWaitsOutPausesJammingAndTheQueensHP) {
    BeginScript({"1,1,0,1,1,1,1,1,a", "1,1,0,1,1,1,1,1,a", "10,500,2,0,0,0,0,0,0",
                 "2,0,0,1,1,3,1,1,0|0", "1,0,0,1,1,2,1,1,0|9"});
    // Five ticks on each side of the pause make 1000 ms. The 50 paused ticks add nothing to the
    // game time.
    Tick(5);
    Pause(true);
    Tick(50);
    Pause(false);
    Tick(5);
    // Set at 1000 ms for 3 s, the jam moves the play due at 2000 to 4100, the first tick after it
    // ends.
    Team(kRed).m_Skill.m_SkillOutOfControl.Set(3);
    Tick(50);
    Queen(kRed).m_nCurHP = 500;
    // The blockade holds back skills only. The script passes over card 3 and plays card 2 within
    // the same tick.
    Team(kRed).m_Skill.m_SkillBlockade.Set(3);
    Tick();
    EXPECT_THAT(Plays(), ElementsAre("1@1000", "1@4100", "2@6100"));
}

TEST_F(AiTest, AScriptPlacesUnitsInItsBoundsAndDrawsByWeight) {
    BeginScript({"1,0,0,1,1,2,1,30,BC|0|10|5", "1,0,0,1,1,2,1,30,bb|4|-9|-4|-20",
                 "100,0,0,0,0,0,0,400,0", "1,0,0,1,1,1|2,25|75,1|1,3", "101,0,0,0,0,0,0,0,0"});
    Tick();
    const auto units = blue.Records(&PVP_C_MATCH_EVENT_CREATE::arrUnitCreate);
    // This is 30 + 30 + 400 units in one tick. The Queen's 100 energy would pay for three, so cost
    // does not hold a script back.
    ASSERT_EQ(units.size(), 460u);
    for (size_t i = 0; i < 30; ++i) {
        const CVector3 offset = units[i].UnitInfo.vecPosition.Getc() - CVector3(0, 0, 10);
        EXPECT_TRUE(offset.x >= 0 && offset.z >= 0 && offset.Length() <= 5);
        const CVector3 boxed = units[30 + i].UnitInfo.vecPosition.Getc();
        EXPECT_TRUE(std::abs(boxed.x) <= 4 && -20 <= boxed.z && boxed.z <= -9);
    }
    // With weights of 25 and 75, card 1 should win about a quarter of the 400 draws. The margin of
    // 30 leaves room for chance.
    EXPECT_NEAR(Team(kRed).m_Stats.GetSpawnUnitCount(1), 104, 30);
}

TEST_F(AiTest, AScriptSetsThePlayersEnergyAndPausesTheTutorial) {
    BeginScript({"90,0,0,1,60,0,0,0,0", "90,0,0,2,0,0,0,0,0", "90,1,0,3,10,0,0,0,0",
                 "90,0,0,4,15,0,0,0,0", "200,0,0,0,0,0,0,0,0", "1,1,0,1,1,1,1,1,a"});
    Tick();
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 60);
    Tick(40);
    EXPECT_EQ(Queen(kBlue).m_fEnergy, 25);
    EXPECT_EQ(blue.Last<PVP_C_TUTORIAL_PAUSE>().bPauseType, TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE);
    TutorialPause(TUTORIAL_PAUSE::START);
    // The last row's delay of 1 s counts from the resumption: 41 ticks before it and 10 after it
    // make 5100 ms. Unlike `Pause`, a tutorial pause lets the game time run on.
    Tick(10);
    EXPECT_THAT(Plays(), ElementsAre("1@5100"));
}

TEST_F(AiTest, AutoPlayDecidesOnceASecondAndOnlyPlaysUnits) {
    CRefUnit attacker = Soldier(), tower = Dummy();
    attacker.m_AIAPs = attacker.m_AIDPs = {1, 0, 0};
    // Its air weight keeps the tower out of every pool but the last resort.
    tower.m_UnitType = UNIT_TYPE::TOWER;
    tower.m_AIAPs = {0, 1, 0};
    tower.m_AIDPs = {1, 0, 0};
    BeginAutoPlay({attacker, tower});
    Tick(600);
    const auto plays = blue.Of<PVP_C_MATCH_USE_SLOT>();
    // The Queen has 100 + 60 * 10 = 700 energy to spend in 60 s, enough for 23 soldiers at 30
    // each.
    EXPECT_GT(plays.size(), 20u);
    for (const auto& play : plays) {
        EXPECT_EQ(play->nRefCardID, attacker.m_nRefID);
        EXPECT_TRUE(play->packetGameTime == 100 || play->packetGameTime % 1000 == 0);
    }
}

TEST_F(AiTest, AutoPlayStopsSpendingWhenCardsAreFree) {
    CRefUnit row = Soldier();
    row.m_AIAPs = {1, 0, 0};
    BeginAutoPlay({row});
    C_PVP_REC_MODE free_units;
    free_units.bRecMode_Eng = true;
    battle->Handle(kBlue, free_units);
    Tick(100);
    // One decision at 100 ms and one at each full second up to 10000 ms make 11. More plays would
    // mean that a decision goes on for as long as there is energy.
    EXPECT_THAT(Plays().size(), testing::AllOf(testing::Ge(1u), testing::Le(11u)));
}

TEST(BalanceTableTest, BreaksTiesAndIgnoresNegativeAttacks) {
    using enum CBalanceTable::Type;
    CRefUnit row;
    row.m_AIAPs = {3, 3, 1};
    row.m_AIDPs = {4, 2, 2};
    CBalanceTable table, deficit;
    table.Merge(row);
    // The strong type is sought among the attack weights, although the defence weight of 4 is
    // higher. Air wins the tie at 3.
    EXPECT_EQ(table.GetStrongType(), ATT_AIR);
    EXPECT_EQ(table.GetWeakType(), DEF_AIR);
    // Nothing minus the table is -(3 + 3 + 1 + 4 + 2 + 2) = -15, which leaves every weight in
    // `deficit` negative.
    EXPECT_EQ(deficit.DiffBetween({}, table), -15);
    EXPECT_EQ(deficit.GetStrongType(), ATT_GROUND);
}

}  // namespace
