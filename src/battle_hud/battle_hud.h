// The root of a live battle's head-up display. The battle client takes it through `Init`, `SetHQ`,
// `Prepare`, `Intro`, `Play`, `Result_Mission`, `End`, `Result` and `Exit`.
#pragma once

#include "battle_client/commands/command.h"
#include "battle_hud/card_touch.h"
#include "engine/objects/footprint.h"
#include "net/define/battle_enums.h"
#include "net/packet/fields.h"
#include "ui/window.h"

class BiGrid;
class BiGridDouble;
class BiGridTeleport;
class BiHeadQuarter;
class BiSpotHighlighter;
class BiSpotPicker;
class DH_Mission;
class IH_BattleChat;
class IH_Energy;
class IH_Mission;
class IH_Team;
class UI_TowerCounter;
class UI_UnitHUD;
namespace engine {
class Animator;
class Camera;
}  // namespace engine
namespace toolkit {
class Button;
class Label;
class Panel;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace toolkit
namespace Protocol::CPVPPacket {
struct PVP_C_MATCH_RESULT;
struct PVP_C_MATCH_STAR_COND;
}  // namespace Protocol::CPVPPacket

class UH_Battle : public NIRoot {
public:
    /// Null outside a live battle.
    static engine::Ref<UH_Battle> Instance() { return instance_; }

    /// Sets it up for the game mode and the stage.
    void Init();
    void SetHQ(std::shared_ptr<BiHeadQuarter> hq, bool isMyTeam);
    void Prepare();
    /// For a restarted match.
    void PrepareAgain();
    /// Flies the camera in, and then tells the battle that it may start.
    void Intro();
    void Play();
    void Result_Mission(uint8_t winTeam);
    void End();
    /// Opens the game mode's result dialog.
    void Result(bool isWin,
                const NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_RESULT>& packet,
                int beforeExp, int16_t beforeLv, int newCardID);
    void Exit() { object().SetActive(false); }

    /// A new one for a unit view. It starts hidden.
    engine::Ref<UI_UnitHUD> GetLifeBar();
    /// What a copy of `GetLifeBar` holds.
    engine::Footprint LifeBarHolds() const;
    engine::Ref<UI_TowerCounter> GetTowerCounter();
    engine::Ref<engine::Camera> currentUICam() const;

    /// After the local Queen's maximum energy has changed.
    void RefreshEnergy();
    /// Puts the energy bar above or below the cards, as the option says.
    void RefreshBarPosition();
    void SetMissionInfo(const Protocol::CPVPPacket::PVP_C_MATCH_STAR_COND& packet);
    void SetBattleMsg(const std::string& text);
    /// Why a card was not played; nothing for `None`.
    void SetBattleMsg(BiCommand::Error ret);
    /// Why the battle refused a card; nothing for `OK`.
    void SetBattleMsg(NetDefine::USE_SLOT_RET ret);
    /// `emoji` is the phrase's text id.
    void SetChat(uint8_t team, int emoji);
    void SetChatEnable(bool enable);

    void OnClick_Chat();
    void OnClick_Mission() { ShowExplain(!missionExplain); }
    void OnClick_Pause();
    /// Events of the intro's animation, when the card bar and the top bar have come in: each plays
    /// its bar's notifier again.
    void EndOfBottom() { Restart(bottomNotifier); }
    void EndOfTop() { Restart(topNotifier); }

    /// The drop point's marker and the highlights on the units that the card would reach.
    void AimWith(const IH_Slot& slot);
    void ShowAim(bool shown);
    void ResetAim();
    void ForgetSpot() { spotFinger = spotIndex = QD::kNoFinger; }

    static void Describe(engine::Schema<UH_Battle>& schema);

    /// The held slot, and the two touches that the field follows.
    static inline QD::SlotInput CSI;
    static inline std::array<QD::AreaInput, 2> CAI;
    /// The touch that carries the drop point, and the slot of its card.
    int spotFinger = QD::kNoFinger, spotIndex = QD::kNoFinger;
    float camDragSpeed = 0.05f;

    // The battle client makes these.
    engine::Ref<BiSpotPicker> spotPicker;
    engine::Ref<BiSpotHighlighter> spotHighlighter;
    engine::Ref<BiGrid> currentGrid, spotGrid;
    engine::Ref<BiGridDouble> spotGridTennis;
    engine::Ref<BiGridTeleport> spotTeleport;

    /// By slot number.
    std::vector<engine::Ref<IH_Slot>> slotList;
    engine::Ref<IH_Energy> hqEnergy;

private:
    enum class Phase { Idle, Intro, Play };

    static constexpr float largeX = 715, smallX = 250;
    static constexpr float pause_PVEY = 0, pause_PVPY = -56;

    void OnCreate() override;
    void LateUpdate() override;
    void OnPause(bool paused) override;

    void Reset();
    void ShowExplain(bool value);
    void ShowIntroStart();
    void StepIntro();
    void PoseIntro(float progress);
    void StepPlay();
    void RefreshClock();
    void RefreshDiagnostics();
    void SendPreset(int index);
    static void Restart(const engine::Ref<engine::Object>& notifier);
    void OnClick_Chat_0() { SendPreset(0); }
    void OnClick_Chat_1() { SendPreset(1); }
    void OnClick_Chat_2() { SendPreset(2); }
    void OnClick_Chat_3() { SendPreset(3); }
    void OnClick_Chat_4() { SendPreset(4); }
    void OnClick_Chat_5() { SendPreset(5); }

    static inline engine::Ref<UH_Battle> instance_;

    /// `introCamAnimator` moves an object of its own, whose offset the battle camera copies.
    engine::Ref<engine::Animator> thisAnimator, MissionAnimator, introCamAnimator;
    engine::Ref<engine::Object> tr_Energy, tr_Card;
    engine::Ref<UI_UnitHUD> unitHUD;
    engine::Ref<UI_TowerCounter> towerCounter;
    /// The local team's, then the opponent's.
    std::vector<engine::Ref<IH_Team>> teamList;
    std::vector<engine::Ref<IH_Mission>> missionList;
    engine::Ref<DH_Mission> MissionPopup;
    engine::Ref<toolkit::Label> lb_TotalUnit, lb_FPS, lb_EnergyRegen, lb_Time, lb_BattleMsg;
    engine::Ref<toolkit::TweenAlpha> tw_BMA;
    engine::Ref<toolkit::TweenPosition> tw_BMP;
    engine::Ref<toolkit::TweenScale> tw_BMS;
    engine::Ref<toolkit::Panel> pn_Chat;
    engine::Ref<toolkit::Button> bt_Mission, bt_Chat, bt_Pause;
    engine::Ref<toolkit::Sprite> sp_MissionOff, sp_MissionOn;
    std::vector<engine::Ref<IH_BattleChat>> chatList;
    engine::Ref<engine::Object> go_ChatList, go_Warnning, go_60sec, go_10sec, go_Fight;
    /// Whatever they show plays each time they are activated.
    engine::Ref<engine::Object> bottomNotifier, topNotifier;
    /// The seconds of a stage's intro, whose last part is the camera's flight.
    float MissionIntroTime = 5.5f;

    Phase phase_ = Phase::Idle;
    bool tracks_missions_ = false;
    bool missionExplain = false;
    float introTime = 2, introStartTime = 0;
    /// The battle camera's pose for play.
    engine::Vec3 initPos{0}, initRot{0};
    float preFPSTime = 0;
    uint16_t frameCount = 0;
};
