// The chapter map and the stage screen, up to the start of a battle, and the auto battles.
#include "app/config.h"
#include "app/game_manager.h"
#include "data/progression/level_table.h"
#include "handlers/game_handlers.h"
#include "list_items/campaign/stage_bar.h"
#include "lobby/campaign/auto_results.h"
#include "lobby/campaign/chapter_map.h"
#include "lobby/campaign/stage_screen.h"
#include "net/protocol/game_messages.h"
#include "tests/journeys/battle_steps.h"
#include "toolkit/controls/button.h"

namespace {

using namespace Protocol::CGamePacket;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

using Campaign = Journey;

TEST_F(Campaign, ANewPlayerCanOpenOnlyTheFirstStage) {
    EnterLobby();
    Tap("bt_Mission");
    WaitFor("LH_ChapterSelect");
    Capture("map");
    Tap("Chapter2");
    TapAt(PointAt({262, -20}));
    EXPECT_FALSE(IsVisible("LH_StageInfo"));

    Tap("Stage1");
    WaitFor("LH_StageInfo");
    Capture("stage");
    TapAt(PointAt({-328, 0}));
    EXPECT_THAT(sandbox.Requests("C_G_SINGLE"), IsEmpty());
    EXPECT_THAT(Texts("LH_StageInfo"), Contains("Auto battles need three stars."));

    // The tip on the flip button goes with the next tap, wherever it lands: on the reward card,
    // on the flip button, or on the tip.
    for (const engine::Vec2 elsewhere : {engine::Vec2(320, 310), {446, 444}, {90, 360}}) {
        Tap("LH_StageInfo/Flip");
        EXPECT_TRUE(IsVisible("FlipHelp/Bubble"));
        if (elsewhere.x == 320) Capture("flip_help");
        TapAt(PointAt(elsewhere));
        EXPECT_FALSE(IsVisible("FlipHelp/Bubble")) << elsewhere.x;
        EXPECT_FALSE(IsVisible("LH_EnhanceResult")) << elsewhere.x;
    }
    // The top bar lies over the tip's catch-all, and a press on it closes the tip as well.
    Tap("LH_StageInfo/Flip");
    Tap("NP_Top/Diamonds");
    WaitFor("LH_Shop");
    Press(engine::Key::Back);
    WaitFor("LH_StageInfo");
    RunFor(0.5);
    Capture("back_from_the_top_bar");
    EXPECT_FALSE(IsVisible("FlipHelp/Bubble"));

    Tap("Deck2");
    RunFor(1);
    Drag(PointAt({-400, -586}), PointAt({400, -586}));
    RunFor(1);
    const auto saves = sandbox.Received<C_G_CARD_MAIN_DECK_SAVE>();
    ASSERT_THAT(saves, SizeIs(2));
    EXPECT_EQ(saves[0].sMainDeck, 1);
    EXPECT_EQ(saves[1].sMainDeck, 0);

    sandbox.FailNext("C_G_SINGLE_REG", Protocol::ErrorNum::NOT_ENOUGH_ACTION);
    Tap("LH_StageInfo/Start");
    EXPECT_EQ(sandbox.Received<C_G_SINGLE_REG>().at(0).nStage, 250101);
    Tap("NL_YN/No");
    TapAt(PointAt({469, 658}));
    EXPECT_FALSE(IsVisible("LH_StageInfo"));
}

using MainRoad = BattleJourney;

TEST_F(MainRoad, AWinShowsItsStarsAndOpensTheNextStageForGood) {
    const auto expect_progress = [&] {
        WaitFor("LH_ChapterSelect");
        const auto& bars = LH_ChapterSelect::Instance()->stageList;
        EXPECT_TRUE(Sees(fmt::format("{}/27", sandbox.Stored().stages[0]->bStarScore)));
        EXPECT_GE(bars[0]->NetData->bStarScore, 1);
        EXPECT_TRUE(bars[1]->NetData);
        EXPECT_FALSE(bars[2]->NetData);
    };
    EnterLobby();
    StartFirstStage();
    WaitForPlay();
    PlayToTheEnd();
    LeaveBy("DH_PVE/Exit");
    expect_progress();
    Capture("map");

    Quit();
    NiStub_G2C::WhereAmI = QD::StayWhere::None;  // As in a new process.
    EnterLobby();
    Tap("bt_Mission");
    expect_progress();
    Tap("Stage2");
    WaitFor("LH_StageInfo");
}

TEST_F(MainRoad, TheDevelopersButtonIsThereWhileABattleIsPlayed) {
    EnterLobby();
    QD::Config::CurrentServiceState = &QD::Config::ServiceState_Stage;
    StartFirstStage();
    EXPECT_FALSE(IsVisible("go_BattleBtn"));
    WaitForPlay();
    EXPECT_TRUE(IsVisible("go_BattleBtn"));
    PlayToTheEnd();
    LeaveBy("DH_PVE/Exit");
    EXPECT_FALSE(IsVisible("go_BattleBtn"));
}

class VeteranCampaign : public VeteranJourney {
protected:
    void OpenFirstChapter() {
        EnterLobby();
        Tap("bt_Mission");
        Tap("Chapter1");
    }

    void WatchAutoBattles() {
        AwaitAutoResults();
        CloseAutoResults();
    }

    /// From the moment the dialog opens, unless its presentation is already under way.
    void AwaitAutoResults(bool from_the_opening = true) {
        WaitFor("LH_DlgAuto");
        if (from_the_opening) {
            EXPECT_FALSE(IsVisible("LH_DlgAuto/OK"));
        }
        Press(engine::Key::Back);
        // OK comes with the results, but closes the dialog only once they have all been told.
        RunUntil("OK", [&] {
            return IsVisible("LH_DlgAuto/OK") &&
                   WaitFor("LH_DlgAuto/OK").Get<toolkit::Button>()->GetState() !=
                       toolkit::Button::State::Disabled;
        });
        EXPECT_FALSE(LH_DlgAuto::Instance()->IsProcessed);
        TapAt(PointAt({0, -445}));
        EXPECT_TRUE(IsVisible("LH_DlgAuto"));
        RunUntil("the results", [] { return LH_DlgAuto::Instance()->IsProcessed; });
        Capture("results");
    }

    void CloseAutoResults() {
        TapAt(PointAt({0, -445}));
        EXPECT_FALSE(IsVisible("LH_DlgAuto"));
    }
};

TEST_F(VeteranCampaign, AutoBattlesUseUpTheDropsWhichDiamondsRestore) {
    OpenFirstChapter();
    Capture("map");
    Tap("Stage1");
    WaitFor("LH_StageInfo");
    Capture("stage");
    // With three stars the auto buttons work, and nothing says that they need them.
    EXPECT_THAT(Texts("LH_StageInfo"), testing::Not(Contains("Auto battles need three stars.")));
    const auto stage = LH_StageInfo::Instance()->NetData;
    const uint64_t gold = NiStub_G2C::MyGold_RP.Value();
    for (int round = 0; round < 3 && stage->bDropDayCount > 0; ++round) {
        Tap("bt_Auto_5");
        WatchAutoBattles();
    }
    ASSERT_EQ(stage->bDropDayCount, 0);
    EXPECT_GT(NiStub_G2C::MyGold_RP.Value(), gold);
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), sandbox.Stored().user.ulGold);

    Tap("bt_Auto_1");
    Tap("tg_State");
    Capture("confirm");
    Tap("LH_DlgCheckYN/OK");
    WatchAutoBattles();
    Tap("bt_Auto_1");
    WatchAutoBattles();
    EXPECT_TRUE(sandbox.Received<C_G_SINGLE_AUTO_REG>().back().bIgnoreDayDropItem);

    Tap("bt_RewardReset");
    Tap("NL_YN/Yes");
    RunUntil("the drops", [&] { return stage->bDropDayCount == stage->bMaxDropDayCount; });
}

TEST_F(VeteranCampaign, FiveRunsNeedTheEnergyForAllOfThem) {
    EnterLobby();
    sandbox.Patch(R"({"energy": 29})");
    Quit();
    OpenFirstChapter();
    Tap("Stage1");
    Tap("bt_Auto_5");
    EXPECT_THAT(sandbox.Requests("C_G_SINGLE"), IsEmpty());
    Tap("NL_YN/Yes");
    Tap("NL_OK/OK");
    EXPECT_GE(NiStub_G2C::MyEnergy_RP.Value(), 30);

    sandbox.FailNext("C_G_SINGLE_AUTO_REG", Protocol::ErrorNum::NOT_ENOUGH_DAY_ITEM);
    Tap("bt_Auto_1");
    WaitForText("The auto battles have stopped.\nCode: NOT_ENOUGH_DAY_ITEM");
}

// The run lands on the first point of the next level, whose bar stays empty.
TEST_F(VeteranCampaign, ALevelGainedInAutoBattlesIsAnnounced) {
    EnterLobby();
    const auto& levels = CSingleton<PVPServer::CTableLvExp>::Instance();
    int start = 0, span = 0;
    levels.ExpByLevel(20, start, span);
    // What a win of the first stage gives, by the sample tables, which the game server alone reads.
    constexpr int kGained = 20;
    sandbox.Patch(
        fmt::format(R"({{"user": {{"sLevel": 20, "nExp": {}}}}})", start + span - kGained));
    Quit();
    OpenFirstChapter();
    Tap("Stage1");
    Tap("bt_Auto_1");
    WaitFor("LH_DlgLvUp");
    RunFor(1);
    Capture("level_up");
    Tap("LH_DlgLvUp/OK");
    AwaitAutoResults(/*from_the_opening=*/false);
    // The new level's bar has not moved, so the gain stays a share of the level below.
    EXPECT_THAT(Texts("LH_DlgAuto"), Contains("0.00%"));
    EXPECT_THAT(Texts("LH_DlgAuto"), Contains(fmt::format("+{:.2f}%", 100.f * kGained / span)));
    CloseAutoResults();
    EXPECT_EQ(NiStub_G2C::MyLevel_RP.Value(), 21);
}

TEST_F(VeteranCampaign, AStarRewardIsClaimedOnce) {
    OpenFirstChapter();
    Tap("Collect");
    Tap("Reward1/bt_Get");
    WaitFor("LH_GetItem");
    RunFor(1);
    Press(engine::Key::Back);
    Capture("rewards");
    const std::vector<std::string> claimed = Texts("Reward1");
    EXPECT_THAT(Texts("Reward2"), Contains("Collect"));
    EXPECT_THAT(claimed, testing::Not(Contains("Collect")));

    Press(engine::Key::Back);
    Tap("Collect");
    WaitFor("LH_DlgStar");
    EXPECT_EQ(Texts("Reward1"), claimed);
}

TEST_F(VeteranCampaign, TheLobbyReopensOnTheStageAfterTheLastOnePlayed) {
    EnterLobby();
    sandbox.Patch(R"({"user": {"nCurChapter": 210001, "nCurStage": 250109}})");
    NiStub_G2C::WhereAmI = QD::StayWhere::NextStage;
    MeGM::LoadMainScene(0.2f);
    WaitFor("LH_StageInfo");
    EXPECT_EQ(LH_StageInfo::Instance()->NetData->nStage, 250201);
}

}  // namespace
