// The pause dialog and the result dialogs, with the sample tables and by touch.
#include "app/constants.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "battle_client/battle_info.h"
#include "battle_hud/dialogs/friend_match_result.h"
#include "battle_hud/dialogs/league_reward.h"
#include "battle_hud/dialogs/pause_dialog.h"
#include "battle_hud/dialogs/pvp_result.h"
#include "battle_hud/dialogs/stage_result.h"
#include "battle_hud/dialogs/terms_dialog.h"
#include "connection/battle_link.h"
#include "data/card/card_tables.h"
#include "data/client/leagues.h"
#include "data/client/stage_records.h"
#include "data/client/table_loader.h"
#include "data/item/item_tables.h"
#include "data/progression/level_table.h"
#include "engine/services/preferences.h"
#include "list_items/rewards/reward_tile.h"
#include "list_items/rewards/star_reward_row.h"
#include "tests/ui/lobby_test_base.h"
#include "tests/ui/texts.h"
#include "ui/popups/level_up_popup.h"
#include "ui/popups/yes_no_popup.h"

namespace {

using namespace Protocol::CPVPPacket;
using NetDefine::GAME_MODE;

// Fixture for the dialogs shown during and after a battle. Its constructor loads the English
// tables and fills one match result; a test changes that result or the player and then opens a
// dialog with it. The battle info, the player's values and the socket client are static, so they
// are set for each test.
class BattleDialogs : public LobbyTest {
protected:
    static constexpr int kNoNewCard = -1;

    BattleDialogs() {
        // Has to come first: the stage and the level used below are looked up in the tables it
        // loads.
        ReadPack("en");

        BiBattleInfo::curStage = NiStub_G2C::GetFirstStage();
        BiBattleInfo::BattleDuration = 180;
        BiBattleInfo::BattleElapsedTime = 71;
        // Two stars are won, but not the first two. The stage dialog has to count them, which
        // lights Star2 and leaves Star3 dark.
        result->bStar1 = result->bStar3 = true;
        result->ulGold = 1234;
        result->ResultInfo.strNickName = "Ann";
        result->ResultInfo.nPvpPoint = 1230;
        // The name looks like a colour tag, to show that what a player typed is displayed
        // literally and not read as markup.
        result->OtherResultInfo.strNickName = "[FF0000]Bo";
        SetPlayer(1, Level(1).m_nExp / 2);
    }
    ~BattleDialogs() override { CiNetworkMgr::socketClient = nullptr; }

    // Empties the tables before reading the pack again, so anything looked up earlier, such as
    // curStage, has to be fetched anew afterwards. The pack is read from the build folder, so the
    // content must have been built.
    static void ReadPack(const char* language) {
        QD::OPTION::INFO::Language = language;
        MeGM::ClearTables();
        const auto pack =
            core::ReadFile(core::BuildFolder() / "content/server/aos" / QD::CONST::TablePack);
        const auto texts = CiTableLoader::OpenPack(pack.value(), QD::CONST::TablePack);
        CiTableLoader::ReadTexts(texts);
        CiTableLoader::Link(texts);
    }
    // The level has to exist in the table, since the result of Find is dereferenced unchecked.
    static const BattleServer::CRefLvExp& Level(int16_t level) {
        return *CSingleton<PVPServer::CTableLvExp>::Instance().Find(level);
    }
    // The energy is set to 100 each time. The level-up checks take this as the amount after all
    // grants and count back from it.
    static void SetPlayer(int16_t level, int exp) {
        NiStub_G2C::MyLevel_RP.Set(level);
        NiStub_G2C::MyEXP_RP.Set(exp);
        NiStub_G2C::MyEnergy_RP.Set(100);
    }
    // The first id known to both the client's and the server's item tables, as a reward needs
    // both. It is 0 if there is none.
    static int AnItem() {
        for (const int id : CiContainer<DiInfo>::GetKeys()) {
            if (CSingleton<PVPServer::CTableItem_Item>::Instance().Find(id)) return id;
        }
        return 0;
    }
    // All entries use the same item but have the counts 1, 2, 3 and so on, which keeps them apart
    // on the screen.
    void AddItems(int count) {
        for (int i = 1; i <= count; ++i) {
            PInvenItemInfo& item = result->arrRewardItemInfo.AddNew();
            item.nRefID = AnItem();
            item.nCount = i;
        }
    }

    // Clears the dialogs left open by an earlier call, so that a test can show several results in
    // turn. The mode goes into both the battle info and the packet. If before_level is lower than
    // the player's level, a level-up popup opens for each level in between and waits for OK.
    template <typename Dialog>
    void ShowResult(GAME_MODE mode, bool won, int before_level = 1) {
        NUStack::Clear();
        BiBattleInfo::GameMode = mode;
        result->bGameMode = ToInt(mode);
        Dialog::Instance()->Show({won, result, 0, before_level, kNoNewCard});
        RunFrames();
    }
    // Simulated time: 600 frames of 0.05 s. The condition is checked before each frame, so waiting
    // stops at the first one that meets it, and the final check returns false after a timeout.
    bool Within30Seconds(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 600 && !condition(); ++frame) RunFrames(1, 0.05);
        return condition();
    }
    /// Whether anything has gone to the battle server since the last call.
    static bool TakeBattleRequest() {
        // Swaps in a fresh client and asks the old one whether it is waiting for a reply. There
        // must be a client already, so a test that uses this sets one first.
        return std::exchange(CiNetworkMgr::socketClient, std::make_shared<CltNet::CCltNet>())
            ->ResponseWait();
    }

    Shared<PVP_C_MATCH_RESULT> result = New<PVP_C_MATCH_RESULT>();
};

TEST_F(BattleDialogs, PausesOnlyASinglePlayerBattleAndAsksItsModesQuestion) {
    CiNetworkMgr::socketClient = std::make_shared<CltNet::CCltNet>();
    BiBattleInfo::GameMode = GAME_MODE::PVP_CHALLENGE;
    BiBattleInfo::BattleCancelTime = 7.34f;
    DH_Pause::Instance()->Show({DH_Pause::PVP});
    RunFrames();
    EXPECT_FALSE(Shows("07.34"));
    // A match between players cannot be paused, so neither opening the dialog nor continuing may
    // send anything to the battle server.
    Tap("Continue");
    EXPECT_FALSE(TakeBattleRequest());

    BiBattleInfo::GameMode = GAME_MODE::SINGLE;
    DH_Pause::Instance()->Show({DH_Pause::PVE});
    RunFrames();
    // Opening the dialog in a single-player battle has to send a request, and a second one has to
    // follow by the time Continue is tapped.
    EXPECT_TRUE(TakeBattleRequest());
    EXPECT_TRUE(Shows("07.34"));
    Capture("battle_dialogs/pause");

    Tap("Settings");
    Tap("st_BGM");
    // The fallback is 1, so the check also fails if the tap stored nothing.
    EXPECT_EQ(engine::Preferences::GetInt("BGM", 1), 0);
    Capture("battle_dialogs/settings");
    Tap("Close");
    Tap("Leave");
    EXPECT_EQ(NL_YN::IfActive()->openType, NL_YN::Q_QUIT_BATTLE_PVE);
    NL_YN::Instance()->OnClick_No();
    RunFrames();
    Tap("Continue");
    EXPECT_TRUE(TakeBattleRequest());

    // The dialog is opened with the same PVP argument for all six modes, so the question can only
    // come from BiBattleInfo::GameMode. The No and the Hide at the end let each round start
    // without an open dialog.
    for (const auto& [mode, question] :
         {std::pair{GAME_MODE::SINGLE_PRACTICE, NL_YN::Q_QUIT_BATTLE_PRACTICE},
          {GAME_MODE::SINGLE_TRAINING, NL_YN::Q_QUIT_BATTLE_TRAINING},
          {GAME_MODE::PVP, NL_YN::Q_QUIT_BATTLE_PVP},
          {GAME_MODE::PVP_FRIEND, NL_YN::Q_QUIT_BATTLE_PVF},
          {GAME_MODE::PVP_CHALLENGE, NL_YN::Q_QUIT_BATTLE_CHALLENGE},
          {GAME_MODE::SINGLE_TUTORIAL, NL_YN::Q_QUIT_APPLICATION}}) {
        BiBattleInfo::GameMode = mode;
        DH_Pause::Instance()->Show({DH_Pause::PVP});
        RunFrames();
        Tap("Leave");
        EXPECT_EQ(NL_YN::IfActive()->openType, question) << ToInt(mode);
        NL_YN::Instance()->OnClick_No();
        DH_Pause::Instance()->Hide();
        RunFrames();
    }
}

TEST_F(BattleDialogs, AWinAcrossTwoLevelsShowsEverythingBeforeItsButtons) {
    // Halfway between the experience at which level 3 starts and the one at which it ends, which
    // the bar has to show as 50.00%.
    SetPlayer(3, (Level(3).m_nBeforeExp + Level(3).m_nExp) / 2);
    result->RewardCardInfo.oiCardIdx = ObjectId::GenerateNewId();
    result->RewardCardInfo.nRefID = CiContainer<DiUnit>::GetFirst()->refID;
    result->RewardCardInfo.sCount = 5;
    AddItems(4);
    ShowResult<DH_PVE>(GAME_MODE::SINGLE, true);
    // The fixture set 71 s elapsed, and the dialog shows one second more.
    EXPECT_TRUE(Shows("01:12"));

    const auto tile_is_open = [] {
        return engine::World::Find("Tile1")->Get<IH_Reward>()->isOpened;
    };
    const auto has_buttons = [] { return Shows("Retry"); };
    const auto counts_gold = [] { return engine::World::Find("go_Coin") != nullptr; };
    // 1.5 s into the sequence the experience bar has not moved yet.
    RunFrames(30, 0.05);
    EXPECT_TRUE(Shows("0.00%")) << "the stars come first";

    // 100 is the energy after both grants. The popup for level 2 therefore shows 100 less the
    // grant of level 3, and the popup for level 3 shows 100.
    int energy = 100 - Level(2).m_nEnergy - Level(3).m_nEnergy;
    for (const int16_t level : {2, 3}) {
        ASSERT_TRUE(Within30Seconds([] { return bool(LH_DlgLvUp::IfActive()); }));
        EXPECT_TRUE(Shows(std::to_string(energy += Level(level).m_nEnergy))) << level;
        // An open popup holds up the rest of the sequence, so gold, rewards and buttons all have
        // to wait for its OK.
        EXPECT_FALSE(counts_gold() || tile_is_open() || has_buttons());
        RunFrames();
        Tap("OK");
    }
    // From here the order is gold, then reward tiles, then buttons. Each wait is followed by a
    // check that the next step has not begun. The bar is already full to its 50.00% while the gold
    // is still counting up.
    ASSERT_TRUE(Within30Seconds(counts_gold));
    EXPECT_TRUE(Shows("50.00%") && !Shows("1,234"));
    ASSERT_TRUE(Within30Seconds([] { return Shows("1,234"); }));
    EXPECT_FALSE(tile_is_open());
    ASSERT_TRUE(Within30Seconds(tile_is_open));
    EXPECT_FALSE(has_buttons());
    ASSERT_TRUE(Within30Seconds(has_buttons));
    EXPECT_TRUE(DH_PVE::Instance()->IsProcessed);
    RunFrames(30);
    for (const char* text : {"50.00%", "1,234", "x5", "Retry"}) EXPECT_TRUE(Shows(text)) << text;
    EXPECT_TRUE(engine::World::Find("Star2") && !engine::World::Find("Star3"));
    EXPECT_TRUE(engine::World::Find("More") && !engine::World::Find("Less"));
    Capture("battle_dialogs/stage_win");

    Tap("bt_Next");
    EXPECT_EQ(NiStub_G2C::WhereAmI, QD::StayWhere::NextStage);
}

TEST_F(BattleDialogs, FinishesDespiteAnUnknownLevelTooManyRewardsAndNoNextStage) {
    SetPlayer(999, 5);
    AddItems(11);
    result->ChapterInfo.nStage = NiStub_G2C::GetLastStage()->refID;
    // The level before and after is the same 999, so no popup interrupts the sequence. The tables
    // lack that level: one error is logged, and the bar ends at 100.00% instead of holding up the
    // dialog.
    ShowResult<DH_PVE>(GAME_MODE::SINGLE, true, /*before_level=*/999);
    EXPECT_EQ(log.Errors().size(), 1);
    log.Clear();

    ASSERT_TRUE(Within30Seconds([] { return DH_PVE::Instance()->IsProcessed; }));
    EXPECT_TRUE(Shows("100.00%"));
    // The stage won is the last one, so there is none to go on to.
    EXPECT_FALSE(Named<toolkit::Button>("bt_Next").IsEnabled());
}

TEST_F(BattleDialogs, PracticeAndDefeatOfferTheirButtonsAtOnce) {
    ShowResult<DH_PVE>(GAME_MODE::SINGLE_PRACTICE, true);
    // Checked after ShowResult alone, without waiting for any sequence. The packet still holds
    // 1234 gold, but practice pays nothing and has to show 0.
    EXPECT_TRUE(Shows("Retry") && Shows("+0.00%") && Shows("0") && !Shows("Next stage"));
    RunFrames(40);
    Capture("battle_dialogs/practice");

    ShowResult<DH_PVE>(GAME_MODE::SINGLE, false);
    RunFrames(40);
    Capture("battle_dialogs/stage_defeat");
    Tap("Lab");
    EXPECT_EQ(NiStub_G2C::WhereAmI, QD::StayWhere::Lab);
}

TEST_F(BattleDialogs, ThePauseAndTheResultsAreWordedInKoreanToo) {
    // Two sources are switched: the interface texts here and the texts of the tables in ReadPack.
    LoadTexts(kKorean);
    ReadPack("ko");
    // The single-player pause sends a request when it opens, so it needs a client to send with.
    CiNetworkMgr::socketClient = std::make_shared<CltNet::CCltNet>();
    // The constructor's stage came from the tables that ReadPack has just cleared.
    BiBattleInfo::curStage = NiStub_G2C::GetFirstStage();
    BiBattleInfo::BattleCancelTime = 7.34f;
    result->nRewardItemID = AnItem();
    AddItems(2);
    // The pause counts down the seconds left to cancel, and a result plays for some seconds.
    const std::vector<std::tuple<const char*, int, std::function<void()>>> dialogs = {
        {"pause", 1,
         [] {
             BiBattleInfo::GameMode = GAME_MODE::SINGLE;
             DH_Pause::Instance()->Show({DH_Pause::PVE});
         }},
        {"stage_win", 600, [&] { ShowResult<DH_PVE>(GAME_MODE::SINGLE, true); }},
        {"stage_defeat", 600, [&] { ShowResult<DH_PVE>(GAME_MODE::SINGLE, false); }},
        {"match_win", 600,
         [&] {
             result->bGameResult = ToInt(NetDefine::GAME_RESULT::WIN);
             ShowResult<DH_PVP>(GAME_MODE::PVP, true);
         }},
    };
    for (const auto& [name, frames, show] : dialogs) {
        SCOPED_TRACE(name);
        show();
        RunFrames(frames, 0.05);
        // One of the words for victory, defeat or menu has to be visible. Without that, the second
        // condition would also pass on an empty screen, since Each holds for an empty list.
        EXPECT_THAT(
            toolkit::VisibleTexts(),
            testing::AllOf(testing::Contains(testing::AnyOf("승리", "패배", "메뉴")),
                           testing::Each(testing::Not(testing::HasSubstr("[TextNotFound]")))));
        Capture(std::string("battle_dialogs/") + name + "_ko");
        // Both calls are made because the loop shows result dialogs as well as the pause, and the
        // next capture must not have the previous dialog in it.
        NUStack::Clear();
        DH_Pause::Instance()->Hide();
    }
}

TEST_F(BattleDialogs, AMatchShowsItsPointsUnlessItIsAChallenge) {
    struct Case {
        const char* name;
        GAME_MODE mode;
        NetDefine::GAME_RESULT outcome;
        int gained;
        const char *headline, *points;
        float exit_y;
    };
    using enum NetDefine::GAME_RESULT;
    result->nRewardItemID = AnItem();
    // A win shows the points gained. The loss shows 1250, which is the 1230 of the packet less the
    // gain of -20. A challenge must not show its 1230 at all, which is why the text is compared
    // with the mode below.
    for (const Case& match :
         {Case{"match_win", GAME_MODE::PVP, WIN, 30, "VICTORY", "+30 P", -633},
          {"match_loss", GAME_MODE::PVP, LOSS, -20, "DEFEAT", "1250 P", -160},
          {"challenge_draw", GAME_MODE::PVP_CHALLENGE, TIE, 0, "DRAW", "1230 P", -50}}) {
        SCOPED_TRACE(match.name);
        result->bGameResult = ToInt(match.outcome);
        result->ResultInfo.nGetPvpPoint = match.gained;
        ShowResult<DH_PVP>(match.mode, match.outcome == WIN);
        // The exit button has to be missing at first and appear once the sequence is over, at a
        // height that differs between the three cases.
        EXPECT_EQ(engine::World::Find("bt_Exit"), nullptr);
        ASSERT_TRUE(Within30Seconds([] { return DH_PVP::Instance()->IsProcessed; }));
        RunFrames(30);
        EXPECT_TRUE(Shows(match.headline));
        EXPECT_EQ(Shows(match.points), match.mode == GAME_MODE::PVP);
        EXPECT_EQ(engine::World::Find("bt_Exit")->LocalPosition().y, match.exit_y);
        Capture(std::string("battle_dialogs/") + match.name);
    }
}

// A level reached adds its whole maximum to the energy, after a match as after a stage, and the
// Queen's health is what each Queen of the tables starts her next battle with.
TEST_F(BattleDialogs, AMatchWonAcrossALevelShowsTheEnergyGrantedAndTheNextBattlesHealth) {
    // The player is now at level 2 and ShowResult passes 1 as the level before, so exactly one
    // level-up popup opens.
    SetPlayer(2, (Level(2).m_nBeforeExp + Level(2).m_nExp) / 2);
    result->bGameResult = ToInt(NetDefine::GAME_RESULT::WIN);
    ShowResult<DH_PVP>(GAME_MODE::PVP, true);
    ASSERT_TRUE(Within30Seconds([] { return bool(LH_DlgLvUp::IfActive()); }));
    // Reads only the popup's texts, since the same numbers might also stand in the dialog behind
    // it.
    const auto popup = toolkit::VisibleTexts(&LH_DlgLvUp::Instance()->object());
    EXPECT_THAT(popup, testing::IsSupersetOf(
                           {std::to_string(100 - Level(2).m_nEnergy), std::string("100")}));
    for (const auto& [id, queen] : CSingleton<PVPServer::CTableQueen>::Instance().dicQueen()) {
        EXPECT_THAT(popup, testing::Contains(std::to_string(queen->m_nHP + Level(2).m_nHealth)))
            << id;
    }
    // The match dialog waits for the popup and finishes only after OK.
    EXPECT_FALSE(DH_PVP::Instance()->IsProcessed);
    Tap("OK");
    ASSERT_TRUE(Within30Seconds([] { return DH_PVP::Instance()->IsProcessed; }));
}

TEST_F(BattleDialogs, OnlyTrainingCanBeRetriedAndReturnsToThePvpScreen) {
    // Training comes last on purpose: its dialog is still open after the loop, and its exit button
    // is the one tapped.
    for (const GAME_MODE mode : {GAME_MODE::PVP_FRIEND, GAME_MODE::SINGLE_TRAINING}) {
        const bool training = mode == GAME_MODE::SINGLE_TRAINING;
        ShowResult<DH_PVPF>(mode, false);
        ASSERT_TRUE(Within30Seconds([] { return Shows("OK"); }));
        // The opponent's name stands there twice with its brackets, so they were printed and not
        // taken for a colour.
        EXPECT_EQ(std::ranges::count(toolkit::VisibleTexts(), "[FF0000]Bo"), 2);
        EXPECT_EQ(Shows("Retry"), training);
        Capture("battle_dialogs/friend_match");
    }
    Tap("go_ExitBtn");
    EXPECT_EQ(NiStub_G2C::WhereAmI, QD::StayWhere::PVP_PVP);
}

TEST_F(BattleDialogs, ADrawnFriendMatchNamesNoWinner) {
    result->bGameResult = ToInt(NetDefine::GAME_RESULT::TIE);
    // A draw is passed as not won, just like a defeat. The TIE in the packet is what tells the two
    // apart.
    ShowResult<DH_PVPF>(GAME_MODE::PVP_FRIEND, false);
    ASSERT_TRUE(Within30Seconds([] { return Shows("OK"); }));
    EXPECT_TRUE(Shows("DRAW"));
    EXPECT_EQ(engine::World::Find("it_Winner"), nullptr);
    Capture("battle_dialogs/friend_draw");
}

TEST_F(BattleDialogs, TheLeagueTableHighlightsOnlyALeagueThatExists) {
    AddWindows({"league_reward"});
    const int count = CiLeagueContainer::GetLeagueCount();
    // Valid leagues run from 1 to count, so the first two values lie just outside at either end.
    // They must highlight nothing.
    for (const int league : {0, count + 1, count, 2}) {
        DG_LeagueReward::Instance()->Show({league});
        RunFrames(5);
        const engine::Object* highlight = engine::World::Find("sp_Select");
        ASSERT_EQ(highlight != nullptr, league >= 1 && league <= count) << league;
        if (!highlight) continue;
        // The rows run from the highest league down: league count is child 0, and league 2 is
        // child count - 2.
        EXPECT_NEAR(highlight->Position().y,
                    engine::World::Find("gr_Item")->Child(count - league)->Position().y, 1e-4);
    }
    Capture("battle_dialogs/leagues");
}

// The reveal runs on real time, so it ends also while the battle is paused.
TEST_F(BattleDialogs, ARewardTileRevealsItselfOnceWithTheEffectOfItsGrade) {
    engine::Object& tile = Build("use: results/reward_tile", MeGM::Instance()->go_UIRoot.get());
    auto& reward = *tile.Get<IH_Reward>();
    const auto& content = *tile.Find("wg_Get")->Get<toolkit::Widget>();
    /// By grade.
    const auto lit_effects = [&] {
        // Counts only the children whose names start with FXList, so other children in between do
        // not shift the grades.
        std::vector<int> lit;
        for (int i = 0, grade = 0; i < tile.ChildCount(); ++i) {
            if (!tile.Child(i)->name.starts_with("FXList")) continue;
            if (tile.Child(i)->IsActive()) lit.push_back(grade);
            ++grade;
        }
        return lit;
    };
    const int grade = CSingleton<PVPServer::CTableItem_Item>::Instance().Find(AnItem())->m_nGrade;
    // Stops game time. The tile still has to open, because the frames below go on passing real
    // time.
    engine::Time::SetScale(0);
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty);
        reward.Clear();
        // A tile without data stands for no reward: it lights no effect and ends at an alpha of
        // 0.33 instead of 1.
        if (!empty) reward.SetData(AnItem());
        RunFrames();
        EXPECT_LT(content.Alpha(), 0.01f);
        reward.Open();
        // After 0.15 s the effect is lit but the content is still hidden. Two more frames, 0.25 s
        // in all, reveal it.
        RunFrames(3, 0.05);
        EXPECT_LT(content.Alpha(), 0.01f);
        EXPECT_EQ(lit_effects(), empty ? std::vector<int>{} : std::vector{grade});
        RunFrames(2, 0.05);
        EXPECT_FLOAT_EQ(content.Alpha(), empty ? 0.33f : 1);
        // A second Open must not start the reveal again, which would show as a lower alpha.
        reward.Open();
        RunFrames(5, 0.05);
        EXPECT_FLOAT_EQ(content.Alpha(), empty ? 0.33f : 1);
    }
    // The scale is static and would leave later tests with their time standing still.
    engine::Time::SetScale(1);
}

TEST_F(BattleDialogs, TheTermsCanBeReadAndClosed) {
    DH_Terms::Instance()->Show();
    RunFrames();
    EXPECT_TRUE(Shows("Terms of service"));
    Capture("battle_dialogs/terms");
    Tap("Close");
    EXPECT_FALSE(DH_Terms::IfActive());
}

TEST_F(BattleDialogs, AStarRewardCanBeClaimedOnlyWhileCollectable) {
    engine::Object& list = Build("panel: 1", MeGM::Instance()->go_UIRoot.get());
    for (const uint8_t state : {IH_GetB::kLocked, IH_GetB::kReceived, IH_GetB::kCollectable}) {
        // The state's number also spaces the rows 200 apart, so the tap further down, 286 to the
        // right of a row's centre, reaches the button of that row alone.
        const engine::Vec2 place(0, 200 * state);
        engine::Object& row = Build("use: rows/star_reward_row", &list);
        row.SetLayerRecursively(MeGM::Instance()->go_UIRoot->layer);
        row.SetLocalPosition({place, 0});
        row.Get<IH_GetB>()->SetData(CiContainer<DiStarReward>::GetFirst(), state);
        RunFrames();
        Capture("battle_dialogs/star_rewards");
        TapAt(place + engine::Vec2(286, 0));
        // The comparison gives 1 or 0: exactly one message for the collectable state, and none for
        // a locked or a received reward.
        EXPECT_EQ(TakeSent().size(), state == IH_GetB::kCollectable) << int{state};
    }
}

}  // namespace
