// Watching a saved battle: its speeds, its controls, a draw, and files that are damaged.
#include "app/constants.h"
#include "app/game_manager.h"
#include "app/sound_manager.h"
#include "battle/replay/replay_file.h"
#include "battle_client/battle_timer.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/units/unit.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/replay/replay_client.h"
#include "connection/battle_link.h"
#include "connection/battle_proxy.h"
#include "connection/game_proxy.h"
#include "connection/network_manager.h"
#include "data/client/stage_records.h"
#include "data/client/text_container.h"
#include "tests/journeys/battle_steps.h"
#include "tests/support/cpu_time.h"
#include "tests/support/honest_match.h"
#include "ui/wait_indicator.h"

namespace {

using namespace Protocol::CPVPPacket;
using testing::Contains;

constexpr int kChapter = 210001, kStage = 250101;

/// Saves the first seconds of a stage, which the player, who is blue, then gives up. A stage is
/// not kept as a match is, but its script plays the same every time, so its recording is kept here
/// as the battle client keeps a match's, under the battle's id.
class Replay : public BattleJourney {
protected:
    static constexpr float kRecordedSeconds = 20;

    Replay() : BattleJourney({.preset = "veteran"}) {
        EnterLobby();
        NiProxy_C2G::Request_C_G_SINGLE_REG(kChapter, kStage, NetDefine::GAME_MODE::SINGLE);
        WaitForPlay();
        PlayUnitsUntil([] { return BiBattleInfo::BattleElapsedTime > kRecordedSeconds; });
        NiProxy_C2PVP::Send_C_PVP_MATCH_END();
        WaitFor("DH_PVE/Home");
        const auto recorded = CiNetworkMgr::socketClient->GetZipEncryptReplayJsonData();
        LeaveBy("DH_PVE/Home");
        const auto unnamed = QD::CONST::ReplayDataPath() / "unnamed";
        EXPECT_TRUE(recorded && core::WriteFileAtomically(unnamed, *recorded));
        EXPECT_TRUE(recording_.GetReplayTeamInfo(unnamed));
        file_ = QD::CONST::ReplayDataPath() / Start().oiGameID.ToString();
        std::filesystem::rename(unnamed, file_);
        Tap("LH_Main/bt_PVP");
        Tap("RecordTab");
    }

    CSingleLoadStart& Start() { return recording_.GetLoadStartPacket()->LoadStart; }
    PVP_C_MATCH_RESULT& Result() { return *recording_.GetReplayResult(); }
    /// In seconds, up to the last message before the match's end.
    float Length() const { return recording_.listPacket().rbegin()[1]->packetGameTime / 1000.f; }

    /// With whatever the test has changed in `Start` and `Result`.
    void Watch(bool with_messages = true) {
        PVPServer::CMgrReplayFile writer;
        writer.SetLoadStartPacket(recording_.GetLoadStartPacket());
        for (const auto& message : recording_.listPacket()) {
            if (with_messages) writer.SetPacket(message);
        }
        writer.SetPacket(recording_.GetReplayResult());
        ASSERT_TRUE(core::WriteFileAtomically(file_, *writer.GetZipEncryptReplayJsonData()));
        Tap("gr_Record/Watch");
        Tap("LH_ReplayInfo/Watch");
    }

    /// The replay of the busiest honest match, with the recorded battle's opening and result.
    core::Bytes BusyMatch() {
        PVPServer::CMgrReplayFile writer;
        writer.SetLoadStartPacket(recording_.GetLoadStartPacket());
        // Its units are the recorded battle's cards, whose models the client has.
        const auto card_of = [&](int team) {
            return Start().arrMatchTeamInfo[team]->arrCardInfo[0]->lCardIdx;
        };
        honest::BusyMatch::Play([&](NetworkLib::PacketPtr message) {
            if (const auto created = std::dynamic_pointer_cast<PVP_C_MATCH_EVENT_CREATE>(message)) {
                for (const auto& unit : created->arrUnitCreate)
                    unit->lCardIdx = card_of(unit->bTeam);
            } else if (const auto play = std::dynamic_pointer_cast<PVP_C_MATCH_USE_SLOT>(message)) {
                play->lCardIdx = card_of(play->bTeam);
            }
            writer.SetPacket(message);
        });
        writer.SetPacket(recording_.GetReplayResult());
        return writer.GetZipEncryptReplayJsonData().value();
    }

    void Keep(core::ByteSpan file) { ASSERT_TRUE(core::WriteFileAtomically(file_, file)); }
    bool IsKept() const { return std::filesystem::exists(file_); }

    /// Until the replay's body has been read: the longest frame, in processor time of the main
    /// thread, from the tap on the record's row on.
    std::chrono::nanoseconds SlowestFrameUntilTheBodyIsRead() {
        std::chrono::nanoseconds slowest = CpuTimeOf([&] { Tap("gr_Record/Watch"); });
        slowest = std::max(slowest, CpuTimeOf([&] { Tap("LH_ReplayInfo/Watch"); }));
        const auto waiting = [] { return MeGM::ResponseWait()->object().IsActive(); };
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (waiting() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            slowest = std::max(slowest, CpuTimeOf([&] { RunFrames(); }));
        }
        EXPECT_FALSE(waiting()) << "the body is never read";
        return slowest;
    }

    /// How far the battle's clock moves in four seconds.
    float SecondsPlayedInFour() {
        const float before = BiBattleInfo::BattleElapsedTime;
        RunFor(4);
        return BiBattleInfo::BattleElapsedTime - before;
    }

    static bool IsMusicMuted() { return CiSoundMgr::Instance()->pause_BGM; }

    std::filesystem::path file_;

private:
    PVPServer::CMgrReplayFile recording_;
};

TEST_F(Replay, TheClockAndTheRecordingKeepInStepAtEverySpeed) {
    Watch();
    WaitFor("GR_BotGrid/sp_Use");
    for (const auto& [label, speed] : {std::pair{"x2", 2.f}, {"x0.5", 0.5f}, {"x1", 1.f}}) {
        Tap("Speed");
        WaitForText(label);
        EXPECT_NEAR(SecondsPlayedInFour(), 4 * speed, 0.2) << label;
        Capture(label);
    }
    Tap("UI_Replay/Pause");
    RunFrames();
    EXPECT_EQ(SecondsPlayedInFour(), 0);
    Capture("paused");
    Tap("UI_Replay/Pause");

    // Blue gave up, so its Queen is felled only after the three seconds left for last shots.
    WaitUntilGone("UI_Replay/Quit");
    EXPECT_NEAR(BiBattleInfo::BattleElapsedTime, Length() + 3, 1);
    RunFor(2);
    Capture("fall");
    EXPECT_EQ(BiBattleInfo::MyHQ()->GetQueenLife(), 0);
    PointOf("go_ExitBtn");
    EXPECT_THAT(Texts("User_Winner"), Contains("Computer"));
    Capture("result");

    // Watching saves nothing, and the music comes back with the lobby.
    Tap("go_ExitBtn");
    RunFrames();
    EXPECT_TRUE(IsMusicMuted());
    WaitForLobby();
    EXPECT_FALSE(IsMusicMuted());
    EXPECT_THAT(core::FilesUnder(QD::CONST::ReplayDataPath()), testing::SizeIs(1));
    EXPECT_EQ(BiReplayClient::State, QD::LoaderState::None);
}

TEST_F(Replay, WatchingAgainKeepsTheViewpointAndBringsTheMusicBack) {
    Watch();
    Tap("BlueSight");
    const auto& enemies = BiBattleInfo::YourHQ()->spawnedUnitList;
    RunUntil("an enemy", [&] { return enemies.size() > 1; });
    RunFrames();
    const engine::Ref<BiUnit> enemy = enemies[1];
    EXPECT_FALSE(enemy->UnitData->VisibleProxy);
    Capture("blue_sight");
    Tap("AllSight");
    RunFrames();
    EXPECT_TRUE(enemy->UnitData->VisibleProxy);
    // Blue's first units stay by its own Queen, far beyond red's sight.
    const auto& own = BiBattleInfo::MyHQ()->spawnedUnitList;
    RunUntil("a unit of blue", [&] { return own.size() > 1; });
    Tap("RedSight");
    RunFrames();
    EXPECT_TRUE(enemy->UnitData->VisibleProxy);
    EXPECT_FALSE(own[1]->UnitData->VisibleProxy);
    EXPECT_TRUE(own[0]->UnitData->VisibleProxy) << "a Queen is always in sight";
    Capture("red_sight");
    Tap("Speed");
    WaitForText("x2");

    engine::World::NotifyPause(true);
    engine::World::NotifyPause(false);
    PointOf("DH_ReplayQuit/Stop");
    EXPECT_TRUE(BiTimer::IsPaused());
    Capture("quit");
    Tap("DH_ReplayQuit/Stop");
    PointOf("go_RetryBtn");
    EXPECT_TRUE(IsMusicMuted());

    sandbox.FailNext("C_G_REPLAY_START", Protocol::ErrorNum::UNKOWN_DB_FAIL);
    Tap("go_RetryBtn");
    Tap("NL_Simple/OK");
    Tap("go_RetryBtn");
    PointOf("Speed");
    EXPECT_FALSE(IsMusicMuted());
    EXPECT_TRUE(Sees("x1"));
    EXPECT_TRUE(IsVisible("RedSight/Chosen"));
    EXPECT_TRUE(BiFOW::IsEnable());
    EXPECT_LT(BiBattleInfo::BattleElapsedTime, 1);
    RunUntil("blue's first unit", [] { return BiBattleInfo::MyHQ()->GetTotalUnit() > 1; });
}

// Its recording is empty as well, so that the end arrives before the intro.
TEST_F(Replay, CanBeStoppedWhileItWaitsForTheLastShots) {
    Watch(/*with_messages=*/false);
    Tap("UI_Replay/Quit");
    Tap("DH_ReplayQuit/Stop");
    PointOf("go_ExitBtn");
}

TEST_F(Replay, ADrawFellsNoQueenAndNamesNoWinner) {
    Result().bWinTeam = ToInt(NetDefine::TEAM::NONE);
    Watch(/*with_messages=*/false);
    PointOf("go_ExitBtn");
    for (const auto& team : BiBattleInfo::HQs) EXPECT_GT(team->GetQueenLife(), 0);
    EXPECT_TRUE(Sees("DRAW"));
    EXPECT_FALSE(IsVisible("User_Winner") || IsVisible("Speed"));
    Capture("draw");
}

TEST_F(Replay, ADamagedOneGivesAPopupAndTheLobby) {
    AllowError("7777");
    AllowError("The battle cannot be loaded");
    AllowError("Nowhere");
    AllowError("[맵 로딩 실패]");
    const auto expect_refusal = [&](const std::string& step) {
        Watch();
        PointOf("NL_Simple/Close");
        EXPECT_TRUE(Sees(CiTextContainer::Get(BiReplayClient::kTextBrokenReplay))) << step;
        Capture(step);
        Tap("NL_Simple/Close");
        if (IsVisible("LH_ReplayInfo")) Press(engine::Key::Back);
        PointOf("gr_Record/Watch");
        EXPECT_EQ(BiReplayClient::State, QD::LoaderState::None) << step;
    };
    // The room refuses these two, before the lobby is left.
    for (int* id : {&Start().nCurStage, &Start().arrMatchTeamInfo[1]->nHQRefID}) {
        const int sound = std::exchange(*id, 7777);
        expect_refusal("refused");
        *id = sound;
    }
    CiContainer<DiStage>::Get(kStage)->mapName = "Nowhere";
    expect_refusal("no_map");
}

TEST_F(Replay, ACardThatCannotBeShownIsLeftOut) {
    AllowError("7777");
    const auto& cards = Start().arrMatchTeamInfo[0]->arrCardInfo;
    cards[cards.size() - 1]->nRefID = 7777;
    cards[cards.size() - 2]->bSlot = 100;
    Watch();
    PointOf("Speed");
    Capture("gaps");
    RunUntil("blue's first unit", [] { return BiBattleInfo::MyHQ()->GetTotalUnit() > 1; });
}

// Reading it takes seconds, away from the frames: the screen opens at once, and the watch button
// waits for it.
TEST_F(Replay, TheBusiestHonestMatchIsReadWhileTheFramesGoOnAndPlays) {
    Keep(BusyMatch());
    EXPECT_LT(SlowestFrameUntilTheBodyIsRead(), std::chrono::milliseconds(500));
    PointOf("Speed");
    RunUntil("both teams' units", [] {
        return BiBattleInfo::MyHQ()->GetTotalUnit() > 5 &&
               BiBattleInfo::YourHQ()->GetTotalUnit() > 5;
    });
    Capture("busy");
}

TEST_F(Replay, ABodyThatCannotBeReadGivesThePopupAndIsDeleted) {
    const core::Bytes whole = BusyMatch();
    // The header is whole, and the body's packing is cut off.
    Keep(core::ByteSpan(whole).first(whole.size() - 1'000));
    EXPECT_LT(SlowestFrameUntilTheBodyIsRead(), std::chrono::milliseconds(500));
    WaitForText(CiTextContainer::Get(BiReplayClient::kTextBrokenReplay));
    Capture("broken_body");
    EXPECT_FALSE(IsKept());
    EXPECT_FALSE(IsVisible("LH_ReplayInfo"));
    EXPECT_FALSE(IsVisible("gr_Record/Watch")) << "the list still shows it";
    EXPECT_EQ(BiReplayClient::State, QD::LoaderState::None);
}

}  // namespace
