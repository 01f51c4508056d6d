// The PVP hub, a ranked match against the computer, and its replay.
#include "app/constants.h"
#include "app/options.h"
#include "app/sound_manager.h"
#include "battle/replay/replay_file.h"
#include "battle_client/battle_timer.h"
#include "battle_client/fog_of_war.h"
#include "battle_hud/replay/replay_client.h"
#include "core/files.h"
#include "data/client/leagues.h"
#include "data/client/text_container.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "handlers/game_handlers.h"
#include "list_items/pvp/reward_cube.h"
#include "lobby/pvp/main_tab.h"
#include "lobby/pvp/pvp_hub.h"
#include "net/protocol/game_messages.h"
#include "tests/journeys/battle_steps.h"
#include "tests/sandbox/bot.h"
#include "toolkit/toolkit.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using NetDefine::PVP_LEAGUE_PROMOTION;
using testing::IsEmpty;
using testing::SizeIs;

TEST(RewardCube, CostsADiamondForEveryTenMinutesBegun) {
    // Only whole seconds count, and a cube whose time is up is free.
    for (const auto& [seconds, cost] :
         {std::pair{59.0, 1}, {600.0, 1}, {600.9, 1}, {601.0, 2}, {0.0, 0}, {-30.0, 0}}) {
        // The cost is the whole seconds divided by 600, rounded up: 600.9 counts as 600 and costs
        // 1, while 601 costs 2.
        EXPECT_EQ(IH_RewardP::CostToOpen(core::TimeSpan::FromSeconds(seconds)), cost) << seconds;
    }
}

// The defaults give a short search and a scripted opponent, so a match is found almost at once.
// The derived fixtures change one of the two.
class Arena : public BattleJourney {
protected:
    explicit Arena(const char* search_ms = "50", const char* scripted_opponents = "1")
        : BattleJourney({.preset = "veteran",
                         .settings = {{"sandbox.search_ms", search_ms},
                                      {"sandbox.scripted_opponents", scripted_opponents}}}) {}

    void OpenHub() {
        EnterLobby();
        Tap("LH_Main/bt_PVP");
        // The point is not used. `PointOf` returns only when a touch can reach the button, which
        // makes it the wait for a hub that is ready.
        PointOf("Match");
    }

    void ExpectPopup(const std::string& text) {
        WaitForText(text);
        Tap("NL_Simple/OK");
    }

    /// The sides of the replay screen slide in, so this waits for the name.
    void ExpectSide(const std::string& side, const std::string& name) {
        RunUntil(name + " in " + side, [&] { return std::ranges::count(Texts(side), name) > 0; });
    }
};

// The search lasts 600000 ms, ten minutes, far beyond the default patience of 30 seconds. A match
// comes about here only when a test brings its own rival.
class EmptyArena : public Arena {
protected:
    EmptyArena() : Arena("600000") {}
};

// The search is short, but there is nobody for it to find.
class ArenaWithoutComputers : public Arena {
protected:
    ArenaWithoutComputers() : Arena("50", "0") {}
};

/// The texture of the largest planet of the league ring.
std::shared_ptr<engine::Texture> FrontPlanet() {
    const auto planets = GH_PVPMain::Instance()
                             ->leagueStateAnimator->object()
                             .Child(0)
                             ->GetAllInChildren<engine::MeshRenderer>();
    // Size on the screen's ring is taken from the world scale along x. There must be at least one
    // renderer, as the maximum of an empty range is undefined.
    const auto size = [](const auto* planet) { return planet->object().WorldScale().x; };
    return std::ranges::max(planets, {}, size)->SharedMaterial()->GetTexture();
}

TEST_F(EmptyArena, ShowsItsTabsAndCancelsASearch) {
    OpenHub();
    Capture("league");
    // A bar counts as lit when it has the colour of the ping's label, which is read anew for every
    // value. The step between 0.2 and 0.21 seconds checks that the limit itself still belongs to
    // the better grade.
    for (const auto& [seconds, bars] : {std::pair{0.05f, 5}, {0.2f, 2}, {0.21f, 1}}) {
        NiStub_G2C::LastPing = seconds;
        LH_PVP::Instance()->SetPing();
        const auto color = WaitFor("lb_Ping").Get<toolkit::Label>()->GetColor();
        int lit = 0;
        for (const auto* sprite : WaitFor("LH_PVP/wg_Top").GetAllInChildren<toolkit::Sprite>())
            lit += sprite->GetColor() == color;
        EXPECT_EQ(lit, bars) << seconds;
    }
    Tap("Deck2");
    // The save does not have to follow the tap at once, so the request is awaited before it is
    // read.
    RunUntil("the save", [&] { return !sandbox.Requests("C_G_CARD_MAIN_DECK_SAVE").empty(); });
    // Decks are counted from 0 in the message, so "Deck2" is 1.
    EXPECT_EQ(sandbox.Received<C_G_CARD_MAIN_DECK_SAVE>().at(0).sMainDeck, 1);
    Tap("Deck1");
    RunFor(2);

    Tap("Match");
    WaitFor("LH_Matching");
    RunFor(2);
    Capture("search");
    // Back does not end the search, so the cancel button must still be there to tap.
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

    // The name has the form of an object id, so only the contents make this file unfit. Opening
    // the records must remove it and leave the list empty.
    const auto damaged = QD::CONST::ReplayDataPath() / "0123456789abcdef01234567";
    ASSERT_TRUE(core::WriteFileAtomically(damaged, std::string("not a replay")));
    Tap("RecordTab");
    WaitFor("go_EmptyRecord");
    EXPECT_FALSE(std::filesystem::exists(damaged));
    // The downloads of replays that are no longer listed go, and are forgotten.
    const auto downloads = QD::CONST::RankerReplayDataPath();
    const ObjectId dropped = ObjectId::GenerateNewId();
    // Marked as watched, so that the test can see the mark go along with the file.
    QD::OPTION::ETC::Watch(dropped);
    for (const std::string& name : {std::string("no id in my name"), dropped.ToString()})
        ASSERT_TRUE(core::WriteFileAtomically(downloads / name, std::string("a replay")));
    Tap("HallOfFameTab");
    WaitFor("gr_HOF/go_Empty");
    EXPECT_TRUE(std::filesystem::is_empty(downloads));
    EXPECT_FALSE(QD::OPTION::ETC::Watched(dropped));

    // Entries without both players are passed over, but a listed replay keeps its download
    // either way. A reply without a list empties the tab and deletes nothing.
    const auto replay = [&](int players) {
        auto entry = std::make_shared<ReplayInfo>();
        entry->ReplayIdx = ObjectId::GenerateNewId();
        // There are two places for players, and the second stays null unless both are wanted.
        entry->arrUserInfo = {std::make_shared<ReplayUserInfo>(), nullptr};
        if (players == 2) entry->arrUserInfo[1] = std::make_shared<ReplayUserInfo>();
        EXPECT_TRUE(core::WriteFileAtomically(downloads / entry->ReplayIdx.ToString(),
                                              std::string("a replay")));
        return entry;
    };
    const auto listed = replay(2), lacking = replay(1);
    // Of the three entries, one null, one with a single player and one complete, only the last may
    // get a row.
    sandbox.Push(MESSAGE(G_C_REPLAY_RANKER_LIST, m.listReplayInfo = {nullptr, lacking, listed}));
    WaitFor("gr_HOF/Watch");
    EXPECT_EQ(WaitFor("gr_HOF/Grid").ChildCount(), 1);
    Capture("hall_of_fame_listed");
    // A null list is not the same as an empty one: the row goes, but both downloads must stay.
    sandbox.Push(MESSAGE(G_C_REPLAY_RANKER_LIST, m.listReplayInfo = nullptr));
    WaitUntilGone("gr_HOF/Watch");
    Capture("hall_of_fame_unlisted");
    for (const auto& entry : {listed, lacking})
        EXPECT_TRUE(std::filesystem::exists(downloads / entry->ReplayIdx.ToString()));
}

TEST_F(EmptyArena, TheRankingPaysASeasonRewardOnceAndShowsTheOffSeason) {
    EnterLobby();
    Tap("LH_Main/bt_PVP");
    Tap("RankingTab");
    // Cuts the word off the label, so "Season 12" leaves "12", which goes into the JSON as a
    // number.
    const std::string season = Texts("lb_Season").at(0).substr(std::string_view("Season ").size());
    // The reward is entered for the season still running, which must not be paid yet.
    sandbox.Patch(R"({"unpaid": [{"season": )" + season + R"(, "league": 1}]})", "", "ladder");
    Tap("GetReward");
    WaitForText("There is no season reward to collect.");
    Capture("season_running");
    Tap("NL_Simple/OK");

    // For season 1 the reward is paid, once: the second request below finds nothing left.
    sandbox.Patch(R"({"unpaid": [{"season": 1, "league": 1}]})", "", "ladder");
    Tap("GetReward");
    ExpectPopup("Your season reward is in the mailbox.");
    Tap("GetReward");
    ExpectPopup("There is no season reward to collect.");

    Tap("RecordTab");
    // Opening the ranking tab sends this request. The refusal only shows a message, and a later
    // reply must still be able to change the tab to the off-season and clear its rows.
    sandbox.FailNext("C_G_PVP_ENTER", ErrorNum::NOT_ENOUGH_ACTION);
    Tap("RankingTab");
    Tap("NL_Simple/OK");
    sandbox.Push(MESSAGE(G_C_PVP_ENTER, m.bSeasonOff = true));
    WaitForText("The next season begins soon.");
    EXPECT_FALSE(Sees("Halcyon"));
}

// The notice of a season reward lies over the ranking's rows, and closes itself soon. The tap that
// closes it, and the next one on another tab, reach only what they are on, however late in the
// notice's time the first one comes and however long the finger stays.
TEST_F(EmptyArena, TheTapsThatCloseANoticeReachOnlyWhatTheyAreOn) {
    OpenHub();
    Tap("RankingTab");
    WaitForText("Halcyon");
    // The notice is fully shown for the first span and fades during the second, so it is gone
    // after their sum.
    constexpr double kShown = NL_Simple::kBriefSeconds, kFading = NL_Simple::kFadeSeconds;
    struct Touch {
        double after;
        int held_frames;
    };
    // The last one is lifted after the notice has closed itself.
    constexpr Touch kTouches[] = {{0, 0},
                                  {kShown - 0.1, 0},
                                  {kShown + kFading / 2, 0},
                                  {kShown + kFading - 0.04, 0},
                                  {kShown + kFading - 0.1, 6}};
    for (const auto& [after, held_frames] : kTouches) {
        const std::string when = fmt::format("{:.2f}s_{}", after, held_frames);
        Tap("GetReward");
        WaitForText("There is no season reward to collect.");
        // The point is taken while the button can be touched, since `PointOf` waits for that and
        // the tap may come in the middle of the fade.
        const engine::Vec2 ok = PointOf("NL_Simple/OK");
        RunFor(after);
        Capture("notice_" + when);
        // A drag that ends where it began is a press held for the given number of frames.
        Drag(ok, ok, held_frames);
        EXPECT_FALSE(IsVisible("NL_Simple")) << when;
        Tap("HallOfFameTab");
        WaitFor("gr_HOF/go_Empty");
        RunFor(1);
        Capture("hall_of_fame_" + when);
        // A tap that fell through the notice onto a row of the ranking would open that player's
        // profile or at least ask the server for it.
        EXPECT_FALSE(IsVisible("LH_Info")) << when;
        EXPECT_THAT(sandbox.Requests("C_G_PLAYER_INFO"), testing::IsEmpty()) << when;
        Tap("RankingTab");
        WaitForText("Halcyon");
    }
}

/// The teams of a written replay. The player takes part in none.
constexpr std::array kReplayTeams{"Ash", "Birch"};

/// A replay without any events.
void WriteReplay(const std::string& name, int teams, int cards) {
    // The file is made by the real recorder, from a start packet and a result with nothing in
    // between. The player's cards must have been loaded, because every deck is filled with copies
    // of the first one.
    const auto start = std::make_shared<PVP_C_MATCH_LOAD_START>();
    start->LoadStart.bGameMode = ToInt(NetDefine::GAME_MODE::PVP);
    for (int team = 0; team < teams; ++team) {
        Protocol::CPVPPacket::PMatchTeamInfo& info = start->LoadStart.arrMatchTeamInfo.AddNew();
        // `at` throws beyond two teams, so `teams` may be 2 at most.
        info.strNickName = kReplayTeams.at(team);
        auto& deck = info.arrCardInfo;
        while (core::Count(deck) < cards) deck.AddNew().nRefID = NiStub_G2C::CardInven[0]->nRefID;
    }
    PVPServer::CMgrReplayFile recorder;
    recorder.SetLoadStartPacket(start);
    recorder.SetPacket(std::make_shared<PVP_C_MATCH_RESULT>());
    ASSERT_TRUE(core::WriteFileAtomically(QD::CONST::ReplayDataPath() / name,
                                          recorder.GetZipEncryptReplayJsonData().value()));
}

TEST_F(EmptyArena, ListsTwentyRecordsAndDiscardsThoseThatDoNotFit) {
    OpenHub();
    // What fits is two teams with ten cards each. The first replay has a card too many, the second
    // lacks a team.
    for (const auto& [teams, cards] : {std::pair{2, 11}, {1, 10}}) {
        WriteReplay("unfit", teams, cards);
        Tap("RecordTab");
        // An unfit replay is still listed. It is found out when it is opened, and then it leaves
        // the list.
        Tap("gr_Record/Watch");
        ExpectPopup("This replay is damaged");
        EXPECT_TRUE(IsVisible("go_EmptyRecord"));
        // Leaves the records, so that the next tap on their tab opens it afresh with the new file.
        Tap("MainTab");
    }
    for (int file = 0; file < 21; ++file) WriteReplay(std::to_string(file), 2, 10);
    Tap("RecordTab");
    EXPECT_EQ(WaitFor("gr_Record/Grid").ChildCount(), 20);
    Tap("gr_Record/Watch");
    WaitFor("LH_ReplayInfo");
    // The player is in neither team, so the order in the file decides: the first team stands at
    // the bottom, the second at the top.
    ExpectSide("bottom_player", kReplayTeams[0]);
    ExpectSide("top_player", kReplayTeams[1]);
}

TEST_F(EmptyArena, WithFiveCubesASearchAsksFirst) {
    EnterLobby();
    // The cubes are put on the server after login and before the hub is opened, which is when the
    // hub has to cope with them.
    const std::string cube = R"({"nItemID": 14400, "sWaitTime": 180})";
    // One more than there are slots.
    sandbox.Patch(R"({"cubes": [)" + core::Join(std::vector(6, cube), ",") + "]}", "", "ladder");
    Tap("LH_Main/bt_PVP");
    Tap("Match");
    WaitForText("Your cube slots are full");
    Tap("NL_YN/No");
    Capture("five_cubes");
    // Saying no must send nothing to the server. Saying yes below starts the search although the
    // slots are full.
    EXPECT_THAT(sandbox.Requests("C_G_PVP_MATCH_REG"), IsEmpty());
    Tap("Match");
    Tap("NL_YN/Yes");
    WaitFor("LH_Matching");
}

TEST_F(EmptyArena, SurvivesASlotADeckAndALeagueThatDoNotExist) {
    EnterLobby();
    // A deck holds ten cards in places 0 to 9, so place 10 is one too far. The values are changed
    // after login, which loads the player's data, and before the hub reads them.
    NiStub_G2C::CardInven[0]->sDeck[1] = 10;
    NiStub_G2C::UserInfo->sMainDeck = 3;
    Tap("LH_Main/bt_PVP");
    PointOf("Match");

    // The first grade past those that the league table holds, which no content can give a
    // player.
    int unknown = 1;
    while (CiLeagueContainer::Get(unknown)) ++unknown;
    NiStub_G2C::UserInfo->bLeague = static_cast<uint8_t>(unknown);
    Tap("RecordTab");
    // Going back to the main tab draws the league again, and so brings up the message. The hub
    // must remain usable behind it.
    Tap("MainTab");
    ExpectPopup("undefined league id");
    PointOf("LH_PVP/Close");
}

TEST_F(ArenaWithoutComputers, ASearchThatFindsNobodyEndsWithAMessage) {
    OpenHub();
    Tap("Match");
    ExpectPopup("No opponent was found");
    EXPECT_FALSE(IsVisible("LH_Matching"));
    // The search has ended for good when the button can be touched again.
    PointOf("Match");
}

TEST_F(EmptyArena, AnOpponentWhoNeverComesEndsTheWait) {
    OpenHub();
    Bot rival(sandbox, "rival");
    // The rival registers and has its answer before the player starts to search, so the two are
    // matched with each other.
    rival.Ask<G_C_PVP_MATCH_REG>(C_G_PVP_MATCH_REG{});
    Tap("Match");
    RunUntil("the registration", [&] { return !sandbox.Requests("C_PVP_MATCH_REG").empty(); });
    // Once an opponent is found the search can no longer be cancelled.
    EXPECT_FALSE(IsVisible("BT_Cancel"));
    Capture("found");
    // The rival never connects to the battle but registers for a training game instead. The player
    // must then get a message and the hub back.
    rival.Ask<G_C_SINGLE_REG>(
        MESSAGE(C_G_SINGLE_REG, m.bGameMode = ToInt(NetDefine::GAME_MODE::SINGLE_TRAINING)));
    Tap("NL_OK/OK");
    PointOf("Match");
}

TEST_F(EmptyArena, TheRingTurnsToTheNewLeagueAndGivesBackWhatItTook) {
    EnterLobby();
    const auto music = [] { return CiSoundMgr::Instance()->asBGM->Volume(); };
    // Sets the player's league and the pending change before the hub opens, because opening it is
    // what starts the turn of the ring.
    const auto open = [&](int league, PVP_LEAGUE_PROMOTION change) {
        NiStub_G2C::UserInfo->bLeague = league;
        QD::OPTION::ETC::leagueState = change;
        Tap("LH_Main/bt_PVP");
        WaitFor("gr_Main/sp_fxLayer");
    };
    // The front planet of each league while the ring rests, against which the turns below are
    // compared.
    std::map<int, std::shared_ptr<engine::Texture>> planet_of;
    for (const int league : {1, 2, 6, 7}) {
        open(league, PVP_LEAGUE_PROMOTION::NONE);
        EXPECT_EQ(GH_PVPMain::Instance()->leagueStateAnimator->StateName(), "Idle");
        planet_of[league] = FrontPlanet();
        Capture("league_" + std::to_string(league));
        Press(engine::Key::Back);
    }
    // If these two were alike, the turn from 6 to 7 could not be told from no turn at all.
    EXPECT_NE(planet_of[6], planet_of[7]);

    // The player already has the new league when the hub opens, but the ring must start at the old
    // one: for the promotion it shows the planet of 6 first and that of 7 at the end.
    for (const auto& [from, to] : {std::pair{6, 7}, {2, 1}}) {
        open(to, to > from ? PVP_LEAGUE_PROMOTION::PROMOTE : PVP_LEAGUE_PROMOTION::DEMOTE);
        EXPECT_EQ(FrontPlanet(), planet_of[from]);
        EXPECT_EQ(music(), 0);
        RunFor(0.4);
        Capture("turning_to_" + std::to_string(to));
        // Back during the turn does not leave the hub. The effect and the interface still follow,
        // and only the second Back closes it.
        Press(engine::Key::Back);
        WaitFor(to > from ? "go_PromoteFX" : "go_DemoteFX");
        RunUntil("the interface", [] { return GH_PVPMain::Instance()->pn_Info->Alpha() == 1; });
        EXPECT_EQ(FrontPlanet(), planet_of[to]);
        EXPECT_GT(music(), 0);
        Press(engine::Key::Back);
    }

    open(2, PVP_LEAGUE_PROMOTION::PROMOTE);
    // Hidden in the middle of a turn, the hub has to give back the music and the top bar all the
    // same.
    LH_PVP::Instance()->Hide();
    EXPECT_GT(music(), 0);
    EXPECT_TRUE(Sees("500,000")) << "the top bar";
}

TEST_F(EmptyArena, APromotionPlaysOnceAndAFailedEntryBlocksNothing) {
    EnterLobby();
    QD::OPTION::ETC::leagueState = NetDefine::PVP_LEAGUE_PROMOTION::PROMOTE;
    // The first entry is refused. The promotion must not be used up by it, so the effect is
    // expected at the second entry.
    sandbox.FailNext("C_G_PVP_ENTER", Protocol::ErrorNum::NOT_ENOUGH_ACTION);
    Tap("LH_Main/bt_PVP");
    RunUntil("the refusal", [] { return LH_PVP::Instance()->IsProcessed; });
    TapText("OK");
    Tap("LH_PVP/Close");

    Tap("LH_Main/bt_PVP");
    WaitFor("go_PromoteFX");
    EXPECT_FALSE(CanTouch("Match"));
    RunFor(2.5);
    // Having been played, the change is no longer pending, and another visit would not show it
    // again.
    EXPECT_FALSE(GH_PVPMain::LeagueHasChanged());
    Press(engine::Key::Back);
    WaitUntilGone("LH_PVP");
}

TEST_F(EmptyArena, AMatchAgainstAPlayerSurvivesACutAndEarnsACubeAndFame) {
    OpenHub();
    Bot rival(sandbox, "rival");
    rival.Ask<G_C_PVP_MATCH_REG>(C_G_PVP_MATCH_REG{});
    Tap("Match");
    // The rival was registered first and gets team 0, so the player is team 1, the red side.
    BattleLine blue(rival.Next<G_C_PVP_CONNECT_START>());
    WaitFor("go_PVP");
    const auto battle = blue.Load();
    // The battle runs on the server in real time, so the frames may not run ahead of it.
    KeepRealTime();
    WaitForPlay();
    EXPECT_EQ(BiBattleInfo::myTeamIndex, 1);

    // The server refuses the card until the rival can pay for it.
    const auto rival_plays = [&](int slot) {
        const int before = BiBattleInfo::YourHQ()->GetTotalUnit();
        // The condition itself sends the card, once a frame, until the count of units shows that
        // it was accepted.
        RunUntil("the rival's unit", [&] {
            blue.Send(
                MESSAGE(C_PVP_MATCH_USE_SLOT,
                        m.lCardIdx = battle.arrMatchTeamInfo[0]->arrCardInfo[slot]->lCardIdx));
            return BiBattleInfo::YourHQ()->GetTotalUnit() > before;
        });
    };
    rival_plays(0);
    Capture("red_side");

    // The rival reconnects by an explicit call, the client by itself. The unit played next shows
    // that the battle still reaches the player.
    sandbox.Cut("battle");
    blue.Reconnect();
    rival_plays(1);
    blue.Ask<PVP_C_MATCH_END>(C_PVP_MATCH_END{});
    RunUntil("the end", [] { return !IsPlaying(); });
    LeaveBy("DH_PVP/bt_Exit");
    EXPECT_GT(NiStub_G2C::UserInfo->nPvpPoint, 1200);

    Tap("RewardSlot");
    Tap("NL_YN/Yes");
    WaitFor("go_Active");
    Capture("unlocking");
    // Read after the cube has begun to unlock, so the drop measured below is the price of opening
    // it early.
    const auto diamonds = NiStub_G2C::MyCash_RP.Value();
    Tap("RewardSlot");
    Tap("LH_Cost/Yes");
    Tap("go_Skip");
    Tap("bt_OpenAll");
    Tap("LH_ShopResult/bt_OK");
    EXPECT_LT(NiStub_G2C::MyCash_RP.Value(), diamonds);
    EXPECT_EQ(GH_PVPMain::Instance()->rewardList[0]->currentState, IH_RewardP::STATE::EMPTY);

    Tap("HallOfFameTab");
    // The request to fail is named by the game's id, as that is what the download asks for.
    sandbox.FailNext(battle.oiGameID.ToString(), Protocol::ErrorNum::INVALID_IDX);
    Tap("gr_HOF/Watch");
    ExpectPopup("The download failed.");
    const auto downloads = QD::CONST::RankerReplayDataPath();
    EXPECT_TRUE(is_empty(downloads));
    // With a file in the folder's place, the copy cannot be written.
    AllowError("Cannot write");
    // `remove` deletes a folder only when it is empty, as was checked above. The same call later
    // takes away the file, so that the third attempt can write its copy.
    remove(downloads);
    ASSERT_TRUE(core::WriteFileAtomically(downloads, std::string()));
    Tap("gr_HOF/Watch");
    ExpectPopup("The download failed.");
    remove(downloads);
    Tap("gr_HOF/Watch");
    // The player fought as red, which the replay lists second.
    ExpectSide("bottom_player", NiStub_G2C::UserInfo->strNickName);
    Tap("LH_ReplayInfo/Watch");
    // The replay is watched to its end, which needs far more than the default patience.
    WaitFor("go_ExitBtn", 600);
    Tap("go_ExitBtn");
    PointOf("gr_HOF/Watch");
    EXPECT_TRUE(IsVisible("gr_HOF/go_Watched"));
    Capture("hall_of_fame");
}

TEST_F(Arena, AMatchIsRecordedAndItsReplayNamesTheSameWinner) {
    OpenHub();
    const auto replays = QD::CONST::ReplayDataPath();
    for (int file = 0; file < 25; ++file)
        ASSERT_TRUE(core::WriteFileAtomically(replays / ("old" + std::to_string(file)), "old"));
    // Kept to find out who won: the points rise only after a victory.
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
    // The oldest make room for it, one a frame.
    RunUntil("the replay", [&] {
        // A file without the "old" prefix is the new replay. Of the 25 old files six must go, so
        // that 19 and the new one make 20.
        const auto files = core::FilesUnder(replays);
        return !std::ranges::all_of(files,
                                    [](const auto& file) { return file.starts_with("old"); });
    });
    EXPECT_THAT(core::FilesUnder(replays), SizeIs(20));
    // The remaining old files are no replays. They are removed so that the first row of the
    // records is the match just played.
    for (const auto& file : core::FilesUnder(replays)) {
        if (file.starts_with("old")) std::filesystem::remove(replays / file);
    }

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
    // The replay starts without fog, showing both sides. "RedSight" limits the view to one side,
    // which turns the fog on.
    EXPECT_FALSE(BiFOW::IsEnable());
    Capture("replay");
    Tap("RedSight");
    RunFor(1);
    EXPECT_TRUE(BiFOW::IsEnable());
    Capture("red_sight");
    WaitFor("go_RetryBtn", 200);
    Capture("replay_result");
    // Won or lost, the replay must come out as the match did: the other queen is dead exactly when
    // the player gained points.
    EXPECT_EQ(BiBattleInfo::YourHQ()->GetQueenLife() == 0, won);

    Tap("go_RetryBtn");
    Tap("UI_Replay/Quit");
    // The question about leaving pauses the replay. Both queens are alive again, which shows that
    // the retry began from the start.
    EXPECT_TRUE(BiTimer::IsPaused());
    EXPECT_GT(BiBattleInfo::MyHQ()->GetQueenLife(), 0);
    EXPECT_GT(BiBattleInfo::YourHQ()->GetQueenLife(), 0);
    Tap("DH_ReplayQuit/Stop");
    Tap("go_ExitBtn");
    WaitFor("gr_Record/Watch");
    EXPECT_EQ(BiReplayClient::State, QD::LoaderState::None);
    // One request for the first viewing and one for the retry.
    EXPECT_THAT(sandbox.Requests("C_G_REPLAY_START"), SizeIs(2));
}

TEST_F(Arena, TheLobbyOpensAfterARefusalAndARenamedReplayIsNotPlayed) {
    OpenHub();
    Tap("Match");
    WaitFor("go_PVP");
    WaitForPlay();
    Press(engine::Key::Back);
    Tap("NL_YN/Yes");
    // The hub is entered again on the way out of the battle. With that refused, the player must
    // still end up on a screen that works.
    sandbox.FailNext("C_G_PVP_ENTER", Protocol::ErrorNum::NOT_ENOUGH_ACTION);
    Tap("DH_PVP/bt_Exit");
    Tap("NL_Simple/OK");

    const auto folder = QD::CONST::ReplayDataPath();
    // The first name holds no id, so the client refuses by itself. The second is a well-formed id
    // of a game that the server does not know, and its error text is expected.
    for (const auto& [name, refusal] :
         {std::pair{"no id", CiTextContainer::Get(180072)},
          {"0123456789abcdef01234567", CiTextContainer::GetErrorMsg(ErrorNum::INVALID_IDX)}}) {
        Tap("RecordTab");
        WaitFor("gr_Record/Watch");
        // Takes the first file that the folder gives, in no fixed order, so the replay of this
        // match must be the only one there.
        rename(std::filesystem::directory_iterator(folder)->path(), folder / name);
        // The list still holds the former name and has to be read again before the tap.
        LH_PVP::Instance()->RefreshRecord();
        Tap("gr_Record/Watch");
        Tap("LH_ReplayInfo/Watch");
        ExpectPopup(refusal);
        EXPECT_EQ(BiReplayClient::State, QD::LoaderState::None);
        Tap("LH_ReplayInfo/Close");
    }
}

}  // namespace
