// Plays a recorded battle on screen. The room in this process feeds the recorded messages to the
// same handlers that a live battle uses. Blue is always the near side.
#pragma once

#include "app/constants.h"
#include "battle_client/messages.h"
#include "engine/engine.h"
#include "net/packet/fields.h"

class BiReplayClient : public engine::Component {
public:
    using LoadMessage = NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_LOAD_START>;
    /// Whose sight the fog shows: blue's, red's, or no fog at all.
    enum class ViewType { My, Enemy, All };

    static constexpr int kTextBrokenReplay = 180072;

    /// Made on first use. It outlives scenes.
    static engine::Ref<BiReplayClient> Instance();

    /// A replay that is still loaded starts again in place. A load that fails leads to the lobby.
    void Load(const LoadMessage& packet);
    /// The recording has ended, or was stopped.
    void Result();
    void Pause(bool paused);
    /// To the lobby.
    void Exit();
    /// For a restart of the game: sends and loads nothing.
    static void EmergencyExit();
    /// Recomputes the fog in the next frame.
    void FogUpdate() { nextFogUpdateTime = 0; }

    static inline ViewType type = ViewType::All;
    static inline QD::LoaderState State = QD::LoaderState::None;

private:
    void OnDestroy() override { State = QD::LoaderState::None; }
    void Update() override;
    void update_replay();
    void RefreshFog(uint8_t viewer);
    void CheckEnemyUnitVisible(uint8_t viewer);
    void WarFogDelete();

    engine::Routine load(LoadMessage packet);
    engine::Routine LoadSteps(LoadMessage packet);
    engine::Routine Restart(LoadMessage packet);
    void StartRecording();
    engine::Routine Intro();
    void Play();
    engine::Routine result();
    /// A `message` other than 0 is the id of a text to show on the way.
    engine::Routine exit(int message);
    void Clear();

    bool isloadcomplete = false;
    bool playing_ = false;
    /// From `Load` to `Play`, and from `Result` to its dialog.
    engine::RoutineHandle opening_, ending_;
    float nextFogUpdateTime = 0;
    engine::Color fog_color_;
};
