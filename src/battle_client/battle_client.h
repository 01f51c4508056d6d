// Runs a live battle on screen from its load to the return to the lobby, as the battle messages
// direct.
#pragma once

#include <future>

#include "app/constants.h"
#include "battle_client/messages.h"
#include "engine/engine.h"
#include "net/define/battle_enums.h"
#include "net/define/stage_enums.h"
#include "net/packet/fields.h"

namespace engine {
class Light;
}

class BiBattleClient : public engine::Component {
public:
    using LoadMessage = NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_LOAD_START>;
    using RestartMessage = NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_RESTART>;
    using ResultMessage = NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_RESULT>;

    /// Made on first use. It outlives scenes.
    static engine::Ref<BiBattleClient> Instance();

    // Before play
    /// A load that fails ends in the dropped-match popup.
    void Load(const LoadMessage& packet);
    /// Both sides have loaded.
    void LoadComplete();
    void Prepare();
    void PrepareAgain();
    void Intro();

    // Play
    void Play();
    void Pause(bool paused);
    void TutoPause(NetDefine::TUTORIAL_PAUSE state);
    /// Leaves only the Queens, before a reconnection brings the units back.
    void FieldClear();
    void ManualRefreshFog();
    void CheckEnemyUnitVisible();

    // After play
    void End(uint8_t winTeam, const Protocol::CPVPPacket::C_PVP_MATCH_RESULT& echo);
    /// `newCardID` is the card that the player did not own before, or -1.
    void Result(uint8_t winTeam, const ResultMessage& packet, int beforeExp, int beforeLv,
                int newCardID);
    /// The battle is saved under this result's file name when it is left or restarted.
    void RecieveReplayData(const ResultMessage& received) { replaydata = received; }
    void SaveReplay();
    void Restart(const RestartMessage& packet);
    /// To the lobby.
    void Exit();
    /// For a restart of the game: sends, saves and loads nothing.
    static void EmergencyExit();

    void Reset();
    void Clear();

    /// Anything but `None` means that a battle is open.
    static inline QD::LoaderState State = QD::LoaderState::None;

private:
    struct Outcome {
        uint8_t winTeam;
        ResultMessage packet;
        int beforeExp, beforeLv, newCardID;
    };

    static bool IsInTutorial(NetDefine::TUTORIAL_INDEX index);

    void Update() override;
    void OnDestroy() override;
    void update_play();

    // The load's steps throw `core::Error` when they fail.
    engine::Routine load(LoadMessage packet);
    engine::Routine LoadSteps(LoadMessage packet);
    engine::Routine OpenLoadingScreen(LoadMessage packet);
    engine::Routine LoadMap();
    engine::Routine LoadHud(int play_seconds);
    engine::Routine load_team(NetworkLib::Shared<Protocol::CPVPPacket::PMatchTeamInfo> teamInfo,
                              bool isMyTeam, float beginProgress, float maxProgress);
    engine::Routine loadcomplete();
    void PrepareField(bool again);
    engine::Routine intro();

    engine::Routine ShowFallOf(uint8_t team);
    engine::Routine result(Outcome outcome);
    engine::Routine restart(RestartMessage packet);
    engine::Routine exit();
    void ReleaseBattle();
    /// Whether the battle has loaded and is not being left, so that its messages apply.
    bool IsOnField() const { return State == QD::LoaderState::Done && !exit_.IsRunning(); }

    void (BiBattleClient::*funcUpdate)() = nullptr;
    float nextFogUpdateTime = 0;
    float cancelTime = 0;
    ResultMessage replaydata;
    engine::Ref<engine::Light> DirLight;
    engine::Color fog_color_;
    engine::RoutineHandle exit_;
    /// Waits for the write when it is replaced or destroyed.
    std::future<void> replay_write_;
};
