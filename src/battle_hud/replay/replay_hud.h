// The head-up display of a replay: both sides' cards, energy and life, and the viewer's controls.
#pragma once

#include "battle_client/messages.h"
#include "engine/objects/footprint.h"
#include "net/define/battle_enums.h"
#include "net/packet/fields.h"
#include "ui/window.h"

namespace engine {
class Camera;
}
namespace toolkit {
class Grid;
class Label;
class ProgressBar;
class Sprite;
}  // namespace toolkit
class IH_Energy;
class UI_TowerCounter;
class UI_UnitHUD;

class UH_Replay : public NIRoot {
public:
    // The course of a replay
    void Init(const Protocol::CPVPPacket::PVP_C_MATCH_LOAD_START& packet);
    void Prepare();
    void PrepareAgain() { Prepare(); }
    void Play();
    void End();
    void Result(const std::shared_ptr<Protocol::CPVPPacket::PVP_C_MATCH_RESULT>& packet);
    void Restart();

    void Pause(bool value);
    /// The room's answer to a request for that `NetDefine::REPLAY_SPEED`.
    void RefreshSpeed(uint8_t speed);
    /// Flashes the card that was played.
    void UseSlot(const Protocol::CPVPPacket::PVP_C_MATCH_USE_SLOT& received);
    /// After a Queen's maximum energy has changed.
    void RefreshEnergy();

    engine::Ref<engine::Camera> currentUICam() const;
    engine::Ref<UI_UnitHUD> GetLifeBar();
    /// What a copy of `GetLifeBar` holds.
    engine::Footprint LifeBarHolds() const;
    engine::Ref<UI_TowerCounter> GetTowerCounter();

    static void Describe(engine::Schema<UH_Replay>& schema);

    float camDragSpeed = 0.05f;

private:
    void Update() override;
    void OnPause(bool paused) override;
    void update_real();
    void refresh_Timer();
    void ShowPanels(bool shown);
    void ShowPaused(bool paused);

    void OnClick_Exit();
    void OnClick_BlueSight();
    void OnClick_RedSight();
    void OnClick_AllSight();
    void OnClick_Pause() { Pause(!IsPaused); }
    void OnClick_Speed();

    engine::Ref<UI_UnitHUD> unitHUD;
    engine::Ref<UI_TowerCounter> towerCounter;

    // Red is at the top, and blue at the bottom.
    engine::Ref<engine::Object> GO_TopInfo, GO_BotInfo;
    engine::Ref<toolkit::Sprite> SP_TopClanMark, SP_BotClanMark;
    engine::Ref<toolkit::Label> LB_TopName, LB_TopClan, LB_BotName, LB_BotClan;
    /// Their children are the `IH_Replay` slots, by slot number.
    engine::Ref<toolkit::Grid> GR_TopGrid, GR_BotGrid;
    engine::Ref<IH_Energy> TopEnergy, BotEnergy;
    /// These show the Queens' life.
    engine::Ref<toolkit::ProgressBar> PB_TopEnergy, PB_BotEnergy;

    engine::Ref<engine::Object> GO_Button, GO_Play, GO_Pause;
    engine::Ref<toolkit::Label> LB_Time, LB_Speed;
    engine::Ref<toolkit::ProgressBar> PB_Speed;
    /// By `BiReplayClient::ViewType`; the one in use is active.
    std::vector<engine::Ref<engine::Object>> sight_marks;

    uint8_t currentSpeed = 0;
    bool playing_ = false;
    bool IsPaused = false;
};

/// The surface on which a drag moves the camera.
class UH_ReplayDrag : public engine::Component {
public:
    static void Describe(engine::Schema<UH_ReplayDrag>& schema);

private:
    void OnDrag(engine::Vec2 delta);
};
