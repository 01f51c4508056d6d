// The achievement lists, and claiming their rewards.
#include "data/client/achievement_records.h"
#include "handlers/game_handlers.h"
#include "lobby/achievements/achievement_chain.h"
#include "lobby/achievements/normal_achievements.h"
#include "tests/journeys/battle_steps.h"

namespace {

using namespace Protocol::CGamePacket;
using testing::SizeIs;

// The first step of the chain about winning stages. Its later steps take the ids that follow:
// 410016 asks for 2 stages, 410017 for 10 and 410018 for 30.
constexpr int kFirstStageChainStep = 410016;

class Achievements : public BattleJourney {
protected:
    // A veteran outmatches the first stage, and finds no new card in a cube to pause on.
    Achievements() : BattleJourney({.preset = "veteran"}) {
        EnterLobby();
        Open();
    }

    void Open() {
        Tap("Achievements");
        WaitForText("Win 3 stages.");
    }

    /// Reopens the screen with so many deeds of every kind in the "day", or "ever".
    void HaveDone(const std::string& period, int deeds) {
        // Entry 0 stays zero and the fifteen after it take the count, so two deeds give
        // "0,2,2,...", sixteen numbers in all.
        std::string counts = "0";
        for (int kind = 0; kind < 15; ++kind) counts += "," + std::to_string(deeds);
        sandbox.Patch(R"({")" + period + R"(": {"deeds": [)" + counts + "]}}", "", "achievements");
        // The open screen still shows the counts from before the patch, so it is closed and opened
        // again. That leads back to the daily list, and a test that wants another tab must tap it
        // afterwards.
        Tap("LH_Achieve/Close");
        Open();
    }

    // Waits for the window to go as well, so that the next tap cannot land on it.
    void CloseGain() {
        WaitFor("LH_GetItem");
        Tap("LH_GetItem/OK");
        WaitUntilGone("LH_GetItem");
    }
};

TEST_F(Achievements, EachTabLoadsOnce) {
    Capture("fresh");
    Tap("DailyTab");
    Tap("Total");
    EXPECT_TRUE(IsVisible("go_Reward_Label"));
    Tap("WeeklyTab");
    WaitForText("Win 15 stages.");
    Tap("MonthlyTab");
    WaitForText("Win 45 stages.");
    Capture("monthly");
    // The daily list was requested when the fixture opened the screen, so tapping its tab adds
    // nothing. The tap on Total sends no claim either, as nothing is complete yet.
    EXPECT_THAT(sandbox.Requests("C_G_ACHIEVE"),
                testing::ElementsAre("C_G_ACHIEVE_DAY_ENTER", "C_G_ACHIEVE_WEEK_ENTER",
                                     "C_G_ACHIEVE_MONTH_ENTER"));
}

TEST_F(Achievements, ARewardIsClaimedOnce) {
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    HaveDone("day", 2);
    // Two deeds leave "Win 3 stages." at 2/3, while four of the day's five achievements are met,
    // which is the 80.0%.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"4/5", "80.0%", "2/3"}));
    Tap("Claim");
    CloseGain();
    Capture("claimed");
    EXPECT_TRUE(Sees("Claimed"));
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 5);

    HaveDone("day", 3);
    Capture("complete");
    EXPECT_TRUE(Sees("Claimed"));
    Tap("Total");
    CloseGain();
    // The second tap must send nothing: the two requests counted below are the single claim and
    // the first tap on Total. They pay 5 and 20 diamonds, 25 together.
    Tap("Total");
    EXPECT_THAT(sandbox.Requests("C_G_ACHIEVE_REWARD"), SizeIs(2));
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 25);
    EXPECT_EQ(sandbox.Stored().user.ulDia, diamonds + 25);
}

TEST_F(Achievements, EachOfTwoClaimsUnderWayAdvancesItsOwnChain) {
    HaveDone("ever", 2);
    Tap("NormalTab");
    WaitForText("Win 2 stages.");
    Capture("chains");
    // Both before the first reply.
    const auto rows = WaitFor("Achievement(Clone)").Parent()->Children();
    // The clicks are sent straight to the rows, with no frame run between them. A reply applied to
    // the wrong row would leave one of the two texts below missing.
    for (const int row : {0, 1}) rows[row]->Send("OnClick_Accept");
    WaitForText("Win 10 stages.");
    WaitForText("Win 10 matches.");
}

TEST_F(Achievements, AWonStageCounts) {
    EXPECT_TRUE(Sees("0/3"));
    Tap("LH_Achieve/Close");
    Tap("LH_Main/bt_Mission");
    Tap("Chapter1");
    Tap("Stage1");
    Tap("Start");
    WaitForPlay();
    PlayToTheEnd();
    LeaveBy("DH_PVE/Home");
    Open();
    EXPECT_TRUE(Sees("1/3"));
}

TEST_F(Achievements, ARowsCubeOpensWithOneRequestAndAFailureLetsThePlayerOut) {
    // Thirty deeds meet the first three steps of a chain at once. The first two pay plain rewards,
    // and the third pays a cube.
    HaveDone("ever", 30);
    Tap("NormalTab");
    for (int step = 0; step < 2; ++step) {
        Tap("Claim");
        CloseGain();
    }
    sandbox.FailNext("C_G_ACHIEVE_REWARD", Protocol::ErrorNum::INVALID_ACHIEVE);
    Tap("Claim");
    Tap("NL_Simple/OK");

    Tap("Claim");
    RunFor(1.2);
    Capture("cube");
    Tap("bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    WaitUntilGone("LH_ShopResult");
    WaitForText("Claimed");
    Capture("after");
    // Two plain rewards, the refused claim and the one that succeeded make four. Opening the cube
    // sends no claim of its own.
    EXPECT_THAT(sandbox.Requests("C_G_ACHIEVE_REWARD"), SizeIs(4));
}

TEST_F(Achievements, ACubeThatWasTakenAlreadyIsNoErrorAndDoesNotHoldThePlayer) {
    HaveDone("ever", 30);
    Tap("NormalTab");
    for (int step = 0; step < 2; ++step) {
        Tap("Claim");
        CloseGain();
    }
    sandbox.FailNext("C_G_ACHIEVE_REWARD", Protocol::ErrorNum::EXIST_REWARD);
    Tap("Claim");
    // The refused opening has one second to close by itself, without a tap from the player.
    RunUntil(
        "the opening to end", [&] { return !IsVisible("LH_ShopResult"); }, 1);
    EXPECT_FALSE(IsVisible("NL_Simple"));
}

TEST_F(Achievements, ACyclicChainIsSkipped) {
    AllowError("업적 Base 탐색");
    AllowError("업적 갯수 초과");
    // The first step now names the second as its forerunner, so a walk back to the chain's start
    // goes round between 410016 and 410017 and never arrives. The other chains must still be
    // listed.
    CiContainer<DiAchieve>::Get(kFirstStageChainStep)->PreCond = kFirstStageChainStep + 1;
    Tap("NormalTab");
    WaitForText("Win 2 matches.");
    EXPECT_FALSE(Sees("stages."));
}

TEST_F(Achievements, TheScreensWithoutAButtonShowTheirLists) {
    // Its rows would read the same.
    Tap("LH_Achieve/Close");
    LH_AchieveN::Instance()->Show();
    WaitForText("Win 2 stages.");
    Tap("UnitTab");
    WaitForText("Open 2 cubes.");
    Tap("SocialTab");
    WaitForText("Send 2 presents.");
    Capture("by_subject");

    const auto chain = New<G_C_ACHIEVE_CONTINUE_ENTER>();
    for (const int step : {0, 1})
        chain->listAchieve.AddNew().nAchieveRefID = kFirstStageChainStep + step;
    // The two steps before this one are listed in the chain and the third is the current one,
    // hence the 30 stages.
    chain->nCurAchieveRefID = kFirstStageChainStep + 2;
    LH_AchieveC::Instance()->Show();
    LH_AchieveC::Instance()->Reveal({chain});
    WaitForText("Win 30 stages.");
    EXPECT_THAT(Texts("LH_AchieveC"), testing::IsSupersetOf({"Achievement chain", "Campaigner"}));
    EXPECT_THAT(Texts("LH_AchieveC"), testing::Each(testing::Not(testing::HasSubstr("!~"))));
    Capture("chain");
}

}  // namespace
