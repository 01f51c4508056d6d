// The PVP hub, a ranked match against the computer, and its replay.
#include "app/constants.h"
#include "app/options.h"
#include "battle_client/battle_timer.h"
#include "battle_client/fog_of_war.h"
#include "battle_hud/replay/replay_client.h"
#include "core/files.h"
#include "handlers/game_handlers.h"
#include "list_items/pvp/reward_cube.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "net/protocol/game_messages.h"
#include "tests/journeys/battle_steps.h"
#include "tests/sandbox/bot.h"

namespace {

using namespace Protocol::CGamePacket;
using testing::SizeIs;

TEST(RewardCube, CostsADiamondForEveryTenMinutesBegun) {
    for (const auto& [seconds, cost] : {std::pair{59, 1}, {600, 1}, {601, 2}}) {
        EXPECT_EQ(IH_RewardP::CostToOpen(core::TimeSpan::FromSeconds(seconds)), cost) << seconds;
    }
}

class Arena : public BattleJourney {
protected:
    explicit Arena(const char* search_ms = "50")
        : BattleJourney({.preset = "veteran", .settings = {{"sandbox.search_ms", search_ms}}}) {}

    void OpenHub() {
        EnterLobby();
        Tap("LH_Main/bt_PVP");
        PointOf("Match");
    }
};

class EmptyArena : public Arena {
protected:
    EmptyArena() : Arena("600000") {}
};

TEST_F(EmptyArena, ShowsItsTabsAndCancelsASearch) {
    OpenHub();
    Capture("league");
    Tap("Deck2");
    RunUntil("the save", [&] { return !sandbox.Requests("C_G_CARD_MAIN_DECK_SAVE").empty(); });
    EXPECT_EQ(sandbox.Received<C_G_CARD_MAIN_DECK_SAVE>().at(0).sMainDeck, 1);
    Tap("Deck1");
    RunFor(2);

    Tap("Match");
    WaitFor("LH_Matching");
    RunFor(2);
    Capture("search");
    Press(engine::Key::Back);
    Tap("BT_Cancel");
    WaitUntilGone("LH_Matching");

    Tap("RankingTab");
    WaitFor("it_MyRank");
    Capture("ranking");
    Tap("RewardInfo");
    PointOf("DG_LeagueReward/Close");
    Capture("season_rewards");
    Tap("DG_LeagueReward/Close");

    const auto damaged = QD::CONST::ReplayDataPath() / "0123456789abcdef01234567";
    ASSERT_TRUE(core::WriteFileAtomically(damaged, std::string("not a replay")));
    Tap("RecordTab");
    WaitFor("gr_Record/go_Empty");
    EXPECT_FALSE(std::filesystem::exists(damaged));
    Tap("HallOfFameTab");
    WaitFor("gr_HOF");
}

TEST_F(EmptyArena, APromotionPlaysOnceAndAFailedEntryBlocksNothing) {
    EnterLobby();
    QD::OPTION::ETC::leagueState = NetDefine::PVP_LEAGUE_PROMOTION::PROMOTE;
    sandbox.FailNext("C_G_PVP_ENTER", Protocol::ErrorNum::NOT_ENOUGH_ACTION);
    Tap("LH_Main/bt_PVP");
    RunUntil("the refusal", [] { return LH_PVP::Instance()->IsProcessed; });
    TapText("OK");
    Tap("LH_PVP/Close");

    Tap("LH_Main/bt_PVP");
    WaitFor("go_PromoteFX");
    EXPECT_FALSE(CanTouch("Match"));
    RunFor(2.5);
    EXPECT_FALSE(GH_PVPMain::LeagueHasChanged());
    Press(engine::Key::Back);
    WaitUntilGone("LH_PVP");
}

TEST_F(EmptyArena, AMatchAgainstAPlayerSurvivesACutAndEarnsACubeAndFame) {
    OpenHub();
    Bot rival(sandbox, "rival");
    rival.Ask<G_C_PVP_MATCH_REG>(C_G_PVP_MATCH_REG{});
    Tap("Match");
    BattleLine blue(rival.Next<G_C_PVP_CONNECT_START>());
    WaitFor("go_PVP");
    const auto battle = blue.Load();
    WaitForPlay();
    EXPECT_EQ(BiBattleInfo::myTeamIndex, 1);

    // The server's battle runs in real time, so the frames must not run ahead of it.
    const auto await = [&](const auto& condition) {
        ASSERT_TRUE(Eventually([&] {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds));
            return condition();
        }));
    };
    // The server refuses the card until the rival can pay for it.
    const auto rival_plays = [&](int slot) {
        const int before = BiBattleInfo::YourHQ()->GetTotalUnit();
        await([&] {
            blue.Send(
                MESSAGE(C_PVP_MATCH_USE_SLOT,
                        m.lCardIdx = battle.arrMatchTeamInfo[0]->arrCardInfo[slot]->lCardIdx));
            return BiBattleInfo::YourHQ()->GetTotalUnit() > before;
        });
    };
    rival_plays(0);
    Capture("red_side");

    sandbox.Cut("battle");
    blue.Reconnect();
    rival_plays(1);
    blue.Ask<PVP_C_MATCH_END>(C_PVP_MATCH_END{});
    await([] { return !IsPlaying(); });
    LeaveBy("DH_PVP/bt_Exit");
    EXPECT_GT(NiStub_G2C::UserInfo->nPvpPoint, 1200);

    Tap("RewardSlot");
    Tap("NL_YN/Yes");
    WaitFor("go_Active");
    Capture("unlocking");
    const auto diamonds = NiStub_G2C::MyCash_RP.Value();
    Tap("RewardSlot");
    Tap("LH_Cost/Yes");
    Tap("go_Skip");
    Tap("bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    EXPECT_LT(NiStub_G2C::MyCash_RP.Value(), diamonds);
    EXPECT_EQ(GH_PVPMain::Instance()->rewardList[0]->currentState, IH_RewardP::STATE::EMPTY);

    Tap("HallOfFameTab");
    Tap("gr_HOF/Watch");
    Tap("LH_ReplayInfo/Watch");
    WaitFor("go_ExitBtn", 600);
    Tap("go_ExitBtn");
    PointOf("gr_HOF/Watch");
    EXPECT_TRUE(IsVisible("gr_HOF/go_Watched"));
    Capture("hall_of_fame");
}

TEST_F(Arena, AMatchIsRecordedAndItsReplayNamesTheSameWinner) {
    OpenHub();
    const int points = NiStub_G2C::UserInfo->nPvpPoint;
    Tap("Match");
    WaitFor("go_PVP");
    RunFor(1.5);
    Capture("versus");
    WaitForPlay();
    PlayToTheEnd();
    WaitFor("DH_PVP/bt_Exit");
    Capture("result");
    LeaveBy("DH_PVP/bt_Exit");
    const bool won = NiStub_G2C::UserInfo->nPvpPoint > points;
    Capture("after");

    Tap("RecordTab");
    WaitFor("gr_Record/Watch");
    Capture("records");
    Tap("gr_Record/Watch");
    RunFor(0.5);
    Capture("replay_info");
    Tap("LH_ReplayInfo/Watch");
    Tap("Speed");
    RunFor(10);
    EXPECT_EQ(BiTimer::TimeScale(), 2);
    EXPECT_FALSE(BiFOW::IsEnable());
    Capture("replay");
    Tap("RedSight");
    RunFor(1);
    EXPECT_TRUE(BiFOW::IsEnable());
    Capture("red_sight");
    WaitFor("go_RetryBtn", 200);
    Capture("replay_result");
    EXPECT_EQ(BiBattleInfo::YourHQ()->GetQueenLife() == 0, won);

    Tap("go_RetryBtn");
    Tap("UI_Replay/Quit");
    EXPECT_TRUE(BiTimer::IsPaused());
    EXPECT_GT(BiBattleInfo::MyHQ()->GetQueenLife(), 0);
    EXPECT_GT(BiBattleInfo::YourHQ()->GetQueenLife(), 0);
    Tap("DH_ReplayQuit/Stop");
    Tap("go_ExitBtn");
    WaitFor("gr_Record/Watch");
    EXPECT_EQ(BiReplayClient::State, QD::LoaderState::None);
    EXPECT_THAT(sandbox.Requests("C_G_REPLAY_START"), SizeIs(2));
}

}  // namespace
