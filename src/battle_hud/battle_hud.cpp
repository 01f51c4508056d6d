/*
 * Runs the battle screen from its layout for the game mode to the result dialog. `LateUpdate`
 * advances either the intro or the play step, as `phase_` says, and idles otherwise. `Prepare`
 * must come before `Intro`, since it stores the camera pose and clip length that the intro is
 * computed from. When the intro is over, the screen tells the server and idles until `Play` is
 * called. `End` refreshes the screen a last time, and `Result` opens the dialog that suits the
 * mode.
 */
#include "battle_hud/battle_hud.h"

#include "app/config.h"
#include "app/game_manager.h"
#include "app/options.h"
#include "battle_client/battle_camera.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/head_quarter.h"
#include "battle_client/placement/spot_highlighter.h"
#include "battle_client/placement/spot_picker.h"
#include "battle_hud/card_slot.h"
#include "battle_hud/dialogs/friend_match_result.h"
#include "battle_hud/dialogs/pause_dialog.h"
#include "battle_hud/dialogs/pvp_result.h"
#include "battle_hud/dialogs/stage_result.h"
#include "battle_hud/energy_bar.h"
#include "battle_hud/mission_tracker.h"
#include "battle_hud/team_bar.h"
#include "battle_hud/tower_counter.h"
#include "battle_hud/unit_bar.h"
#include "connection/battle_proxy.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"
#include "list_items/social/quick_chat_row.h"
#include "net/protocol/battle_messages.h"
#include "toolkit/toolkit.h"
#include "tutorial/tutorial_manager.h"
#include "ui/item_factory.h"
#include "ui/text_builder.h"

using NetDefine::GAME_MODE;
using QD::SB;

namespace {

// Seconds left, compared inclusively: the minute notice comes on at 61, a second before the clock
// reaches 1:00.
constexpr float kMinuteNotice = 61, kLastSecondsNotice = 11;
// A share of the Queen's full life; the warning is already on at exactly a fifth.
constexpr float kLowLife = 0.2f;
/// The energy bar lies above the cards or below them.
constexpr float kEnergyAboveY = 460.7f, kCardsBelowY = 215;
constexpr float kEnergyBelowY = 35, kCardsAboveY = 275;
constexpr float kFrameRateWindow = 0.5f;
constexpr const char* kHudIntro = "UI_InGame_Start";
constexpr const char* kCameraIntro = "InGame_Camera";
constexpr const char* kPopupIntro = "UI_InGame_Start_Box";

constexpr int kTextNotActive = 180097, kTextCoolingDown = 180098, kTextNoEnergy = 180099,
              kTextBadPlace = 180100, kTextCannotUse = 180101, kTextSkillsBlocked = 180102,
              kTextNoUpgrade = 180103, kTextBattleHeld = 180105, kTextNoRoom = 180106,
              kTextNotInDeck = 180107, kTextQueenGrade = 18010;

// `SetBattleMsg` filters out `None` beforehand, so the default serves only real refusals that have
// no text of their own.
int RefusalText(BiCommand::Error reason) {
    switch (reason) {
        case BiCommand::Error::Disable: return kTextNotActive;
        case BiCommand::Error::Cooldown: return kTextCoolingDown;
        case BiCommand::Error::Energy: return kTextNoEnergy;
        case BiCommand::Error::InvalidPos: return kTextBadPlace;
        default: return kTextCannotUse;
    }
}

int RefusalText(NetDefine::USE_SLOT_RET reason) {
    switch (reason) {
        using enum NetDefine::USE_SLOT_RET;
        case NOT_ENOUGH_QUEEN_ENERGY: return kTextNoEnergy;
        case NOT_ENOUGH_SPAWN: return kTextNoRoom;
        case NOT_ENOUGH_COOLDOWN: return kTextCoolingDown;
        case INVALID_SPAWN_POSITION: return kTextBadPlace;
        case FAIL_QUEEN_UPGRADE: return kTextNoUpgrade;
        // The battle server answers so only while a lesson holds the whole battle.
        case MAX_UNIT: return kTextBattleHeld;
        case BAN_SKILL_EFFECT: return kTextSkillsBlocked;
        case NOT_EXIT_CARD: return kTextNotInDeck;
        case INVALID_QUEEN_GRADE: return kTextQueenGrade;
        default: return kTextCannotUse;
    }
}

bool IsStage() { return BiBattleInfo::GameMode == GAME_MODE::SINGLE; }

// A lesson can also run as a scene inside another game mode, so the mode alone does not decide.
// The manager may be null.
bool IsInTutorial() {
    const auto manager = TUTO::TManager::Instance();
    return BiBattleInfo::GameMode == GAME_MODE::SINGLE_TUTORIAL ||
           (manager && manager->CurrentScene);
}

void ShowPauseDialog() {
    DH_Pause::Instance()->Show({IsPvpMode(BiBattleInfo::GameMode) ? DH_Pause::PVP : DH_Pause::PVE});
}

engine::Ref<NIWindow> ResultDialog() {
    switch (BiBattleInfo::GameMode) {
        case GAME_MODE::PVP:
        case GAME_MODE::PVP_CHALLENGE: return DH_PVP::Instance();
        case GAME_MODE::PVP_FRIEND:
        case GAME_MODE::SINGLE_TRAINING: return DH_PVPF::Instance();
        // Stages and the tutorial both end up here.
        default: return DH_PVE::Instance();
    }
}

}  // namespace

void UH_Battle::Describe(engine::Schema<UH_Battle>& schema) {
    FIELDS(thisAnimator, MissionAnimator, introCamAnimator, MissionIntroTime, MissionPopup,
           go_Fight);
    FIELDS(tr_Energy, tr_Card, hqEnergy, slotList, camDragSpeed, teamList, unitHUD, towerCounter);
    FIELDS(missionList, bt_Mission, sp_MissionOff, sp_MissionOn, bt_Pause);
    FIELDS(lb_TotalUnit, lb_FPS, lb_EnergyRegen, lb_Time, go_Warnning, go_60sec, go_10sec);
    FIELDS(lb_BattleMsg, tw_BMA, tw_BMP, tw_BMS, pn_Chat, bt_Chat, go_ChatList, chatList);
    FIELDS(bottomNotifier, topNotifier);
    HANDLERS(OnClick_Chat, OnClick_Mission, OnClick_Pause, EndOfBottom, EndOfTop);
    HANDLERS(OnClick_Chat_0, OnClick_Chat_1, OnClick_Chat_2, OnClick_Chat_3, OnClick_Chat_4,
             OnClick_Chat_5);
}
REGISTER_COMPONENT(UH_Battle);

void UH_Battle::OnCreate() {
    MeGM::DisableEditCameras();
    instance_ = this;
    CSI = {};
    CAI = {};
    // The number of buttons and of saved phrases may differ, so the shorter list sets the limit.
    // Phrase 0 marks an empty preset.
    for (size_t i = 0; i < std::min(chatList.size(), QD::OPTION::GAME::BattleChat.size()); ++i) {
        const int phrase = QD::OPTION::GAME::BattleChat[i].Get();
        chatList[i]->SetData(phrase);
        chatList[i]->SetState(phrase != 0 ? IH_BattleChat::STATE::AVAILABLE
                                          : IH_BattleChat::STATE::EMPTY);
    }
}

void UH_Battle::LateUpdate() {
    // A drop comes in the frame of its release. A card let go elsewhere must not wait for a later
    // one.
    if (!CSI.owner) ForgetSpot();
    if (phase_ == Phase::Intro) {
        StepIntro();
    } else if (phase_ == Phase::Play) {
        StepPlay();
    }
}

// Sets up what depends on the game mode: missions and their popup belong to stages, chat to
// battles between players, and the tutorial has no pause button.
void UH_Battle::Init() {
    for (const auto& slot : slotList) slot->Clear();
    const bool versus = IsPvpMode(BiBattleInfo::GameMode);
    bt_Mission->object().SetActive(IsStage());
    bt_Chat->object().SetActive(versus);
    SetChatEnable(versus);
    go_ChatList->SetActive(false);
    engine::Object& pause = bt_Pause->object();
    pause.SetActive(BiBattleInfo::GameMode != GAME_MODE::SINGLE_TUTORIAL);
    toolkit::PlaceAt(pause, {pause.LocalPosition().x, versus ? pause_PVPY : pause_PVEY});
    // `StepPlay` skips the diagnostics while this panel is inactive, so hiding it also saves their
    // work.
    lb_FPS->object().Parent()->SetActive(QD::Config::CHEATER());

    MissionPopup->object().SetActive(IsStage());
    if (IsStage()) MissionPopup->SetData();
    for (int i = 0; i < core::Count(missionList); ++i) {
        const auto [condition, value] = StarConditionOfStage(i);
        missionList[i]->SetData(condition, value);
    }
    ShowExplain(false);
}

void UH_Battle::SetHQ(std::shared_ptr<BiHeadQuarter> hq, bool isMyTeam) {
    // Entry 0 is the viewer's own team and entry 1 the opponent, whatever their team numbers are.
    // `SetChat` uses the same order.
    teamList.at(isMyTeam ? 0 : 1)->SetHQ(hq);
    if (!isMyTeam) return;
    hqEnergy->SetHQ(hq);
    // A goal on the Queen's health starts from hers.
    for (const auto& mission : missionList) mission->Reset();
}

void UH_Battle::Prepare() {
    const engine::Object& camera = BiCamera::CurrentBattleCam->object();
    // The pose for play has to be read before `ShowIntroStart`, which moves the camera to the
    // start of its flight.
    initPos = camera.Position();
    initRot = camera.LocalEuler();
    introTime = introCamAnimator->FirstClipLength();
    ShowIntroStart();
}

void UH_Battle::PrepareAgain() {
    // Idling keeps the steps from running until `Intro` is called again. The camera pose and clip
    // length from `Prepare` are reused, because the camera may no longer stand where it did then.
    phase_ = Phase::Idle;
    hqEnergy->Init();
    ShowIntroStart();
    Reset();
}

void UH_Battle::Reset() {
    for (const auto& mission : missionList) mission->Reset();
    for (const auto& slot : slotList) slot->Reset();
    for (const auto& team : teamList) team->Init();
    ShowExplain(false);
    ResetAim();
}

void UH_Battle::ShowIntroStart() {
    RefreshBarPosition();
    RefreshClock();
    PoseIntro(0);
    // This comes last because `RefreshClock` can switch the time notices on, and it never switches
    // them off.
    for (const auto& notice : {go_60sec, go_10sec, go_Fight, go_Warnning}) notice->SetActive(false);
}

void UH_Battle::Intro() {
    introStartTime = BiTimer::GetTime();
    phase_ = Phase::Intro;
    MissionPopup->object().SetActive(IsStage());
}

void UH_Battle::StepIntro() {
    const float elapsed = BiTimer::GetTime() - introStartTime;
    // On a stage the flight waits so that it ends together with the popup. With a
    // `MissionIntroTime` of 5 and an `introTime` of 3, the briefing takes 2 seconds; progress is
    // 0.5 at 3.5 seconds and 1 at 5. If the flight is the longer one, it starts at once.
    const float briefing = IsStage() ? std::max(MissionIntroTime - introTime, 0.f) : 0;
    const float progress = (elapsed - briefing) / introTime;
    // Progress is negative during the briefing, which holds the first pose. Past the end it is
    // clamped to 1, so the final pose is applied before the phase changes, even after a long
    // frame.
    PoseIntro(engine::Clamp01(progress));
    go_Fight->SetActive(progress > 0.5f);
    if (progress > 1) {
        // Leaving the phase here makes the start message go out once for each intro.
        phase_ = Phase::Idle;
        MissionPopup->object().SetActive(false);
        return NiProxy_C2PVP::Send_C_PVP_MATCH_START();
    }
    if (!IsStage()) return;
    // The countdown covers the whole popup but is only updated during the briefing: with the times
    // 5 and 3 it runs from 5 down to 3.
    if (elapsed <= briefing) MissionPopup->UpdateTime(MissionIntroTime - elapsed);
    MissionAnimator->Play(kPopupIntro, elapsed / MissionIntroTime);
}

// The flight is an offset from the camera's pose for play, so it ends there on any map and from
// either side.
void UH_Battle::PoseIntro(float progress) {
    thisAnimator->Play(kHudIntro, progress);
    introCamAnimator->Play(kCameraIntro, progress);
    const engine::Object& flight = introCamAnimator->object();
    engine::Object& camera = BiCamera::CurrentBattleCam->object();
    // The flight is made for a camera on the negative side of z. For one on the positive side its
    // z is mirrored, so an offset of -10 becomes 10 and the camera approaches from behind in both
    // cases.
    camera.SetPosition(initPos +
                       flight.LocalPosition() * engine::Vec3(1, 1, initPos.z > 0 ? -1 : 1));
    // Only the pitch is taken from the flight; yaw and roll stay as they are in play.
    camera.SetLocalEuler(initRot + engine::Vec3(flight.LocalEuler().x, 0, 0));
}

void UH_Battle::Play() {
    MeGM::ResponseWait()->Hide();
    phase_ = Phase::Play;
    // `Result_Mission` turns this off, so each new battle has to turn it on again.
    tracks_missions_ = true;
}

void UH_Battle::StepPlay() {
    RefreshClock();
    hqEnergy->Refresh();
    for (const auto& team : teamList) team->Refresh();
    go_Warnning->SetActive(BiBattleInfo::MyHQ()->GetNormalizedQueenLife() <= kLowLife);
    // Once the results are in, a live refresh could overwrite them, so it stops even if the play
    // phase goes on.
    if (tracks_missions_) {
        for (const auto& mission : missionList) mission->Refresh();
    }
    if (lb_FPS->object().IsActiveInHierarchy()) RefreshDiagnostics();
}

void UH_Battle::RefreshClock() {
    // The remaining time can fall below zero, and the clock then stays at 0:00. A value of 75.4
    // shows as 1:15.
    const auto left = core::TimeSpan::FromSeconds(std::max(BiBattleInfo::BattleRemainTime, 0.f));
    lb_Time->SetText(SB::Make("{0}:{1:00}", left.Minutes(), left.Seconds()));
    // The notices are only switched on here; `ShowIntroStart` hides them for the next battle.
    if (left.TotalSeconds() <= kMinuteNotice) go_60sec->SetActive(true);
    if (left.TotalSeconds() <= kLastSecondsNotice) go_10sec->SetActive(true);
}

void UH_Battle::RefreshDiagnostics() {
    ++frameCount;
    // The rate is an average over at least half a second, which keeps the number readable: 31
    // frames in 0.52 seconds show as 59.6.
    if (const float now = BiTimer::GetTime(); now >= preFPSTime + kFrameRateWindow) {
        lb_FPS->SetText(SB::Make("FPS : {0:F1}", frameCount / (now - preFPSTime)));
        frameCount = 0;
        preFPSTime = now;
    }
    lb_TotalUnit->SetText(SB::Make("Unit : {0}", BiBattleInfo::MyHQ()->GetTotalUnit() +
                                                     BiBattleInfo::YourHQ()->GetTotalUnit()));
    lb_EnergyRegen->SetText(
        SB::Make("E.Reg : {0:F2}", BiBattleInfo::MyHQ()->GetQueenEnergyRegen()));
}

void UH_Battle::Result_Mission(uint8_t winTeam) {
    // Tracking stops before the results are given, so that no later step refreshes the missions
    // again.
    tracks_missions_ = false;
    for (const auto& mission : missionList) mission->Result(winTeam);
}

void UH_Battle::End() {
    // One more step shows the final clock, energy and life, but only if the battle was in play, so
    // a second call does not repeat it. It may switch the low life warning on, which is why that
    // is hidden afterwards.
    if (std::exchange(phase_, Phase::Idle) == Phase::Play) StepPlay();
    spotPicker->Reset();
    NUStack::Clear();
    go_Warnning->SetActive(false);
    hqEnergy->go_Full->SetActive(false);
}

void UH_Battle::Result(bool isWin,
                       const NetworkLib::Shared<Protocol::CPVPPacket::PVP_C_MATCH_RESULT>& packet,
                       int beforeExp, int16_t beforeLv, int newCardID) {
    // Set here as well, so the steps stop even when the result arrives without a call to `End`.
    phase_ = Phase::Idle;
    ResultDialog()->Show({isWin, packet, beforeExp, beforeLv, newCardID});
    MeGM::ResponseWait()->Hide();
}

// The copies are made active, so that they wake and hide themselves before their first use.
engine::Ref<UI_UnitHUD> UH_Battle::GetLifeBar() {
    return NUItemFactory::CreateItem(*unitHUD, unitHUD->object().Parent(), true);
}

engine::Footprint UH_Battle::LifeBarHolds() const {
    // Measured on the template, which every life bar is copied from.
    return engine::Footprint::Of(unitHUD->object());
}

engine::Ref<UI_TowerCounter> UH_Battle::GetTowerCounter() {
    return NUItemFactory::CreateItem(*towerCounter, towerCounter->object().Parent(), true);
}

engine::Ref<engine::Camera> UH_Battle::currentUICam() const {
    return MeGM::Instance()->uiCam->GetCamera();
}

void UH_Battle::Restart(const engine::Ref<engine::Object>& notifier) {
    if (!notifier) return;
    // Switching it off first makes a notifier that is still showing start over; activating an
    // active object would change nothing.
    notifier->SetActive(false);
    notifier->SetActive(true);
}

void UH_Battle::RefreshEnergy() { hqEnergy->RefreshAll(); }

void UH_Battle::RefreshBarPosition() {
    const bool bar_up = QD::OPTION::GAME::IsBarUp.Get();
    // With the bar up, energy sits at 460.7 and the cards at 215; otherwise energy is at 35 and
    // the cards move to 275 to make room above it.
    tr_Energy->SetLocalPosition({0, bar_up ? kEnergyAboveY : kEnergyBelowY, 0});
    tr_Card->SetLocalPosition({0, bar_up ? kCardsBelowY : kCardsAboveY, 0});
}

void UH_Battle::ShowExplain(bool value) {
    // The button's width, its two sprites and the mission rows all follow this one value, so
    // change it through this method to keep them in step.
    missionExplain = value;
    bt_Mission->Target()->SetWidth(value ? largeX : smallX);
    sp_MissionOff->object().SetActive(!value);
    sp_MissionOn->object().SetActive(value);
    for (const auto& mission : missionList) mission->ShowExplain(value);
}

void UH_Battle::SetMissionInfo(const Protocol::CPVPPacket::PVP_C_MATCH_STAR_COND& packet) {
    // The packet may hold more or fewer values than there are rows; rows without a value keep what
    // they had.
    for (size_t i = 0; i < std::min(packet.arrValues.size(), missionList.size()); ++i)
        missionList[i]->SetCurrentData(packet.arrValues[i]);
}

void UH_Battle::SetBattleMsg(const std::string& text) {
    lb_BattleMsg->SetText(text);
    // The label is activated before its three tweens restart. A message that arrives while another
    // is showing replaces it and plays from the beginning.
    lb_BattleMsg->object().SetActive(true);
    tw_BMA->Restart();
    tw_BMP->Restart();
    tw_BMS->Restart();
}

void UH_Battle::SetBattleMsg(BiCommand::Error ret) {
    // Success shows nothing, so callers can pass on any answer without checking it first.
    if (ret != BiCommand::Error::None) SetBattleMsg(CiTextContainer::Get(RefusalText(ret)));
}

void UH_Battle::SetBattleMsg(NetDefine::USE_SLOT_RET ret) {
    if (ret != NetDefine::USE_SLOT_RET::OK) SetBattleMsg(CiTextContainer::Get(RefusalText(ret)));
}

void UH_Battle::SetChat(uint8_t team, int emoji) {
    teamList.at(team == BiBattleInfo::GetMyTeamIndex() ? 0 : 1)->SetChat(emoji);
}

void UH_Battle::SetChatEnable(bool enable) { pn_Chat->object().SetActive(enable); }

void UH_Battle::OnClick_Chat() { go_ChatList->SetActive(!go_ChatList->IsActive()); }

// The bubble appears when the battle sends the phrase back.
void UH_Battle::SendPreset(int index) {
    const int phrase = QD::OPTION::GAME::BattleChat[index].Get();
    // An empty preset sends nothing and leaves the list open for another choice. `index` is not
    // checked against the number of presets.
    if (phrase == 0) return;
    NiProxy_C2PVP::Send_C_PVP_EMOTION_CHAT(phrase);
    go_ChatList->SetActive(false);
}

void UH_Battle::OnClick_Pause() {
    const auto open = DH_Pause::IfActive();
    open ? open->Hide() : ShowPauseDialog();
}

void UH_Battle::OnPause(bool paused) {
    // Outside play there is nothing to pause, so the intro and the result ignore it.
    if (phase_ != Phase::Play) return;
    if (IsInTutorial()) {
        // In a lesson the server hears of both the pause and the return. Elsewhere only the pause
        // matters: it opens the dialog, which stays open when the player comes back.
        NiProxy_C2PVP::Send_C_PVP_GAME_PAUSE(paused);
    } else if (paused) {
        ShowPauseDialog();
    }
}

void UH_Battle::AimWith(const IH_Slot& slot) {
    // Picker and highlighter must hold the same command, or the marked spots would not match those
    // that can be picked. `ShowAim` and `ResetAim` keep them paired in the same way.
    spotPicker->SetCommand(slot.Target);
    spotHighlighter->SetCommand(slot.Target);
}

void UH_Battle::ShowAim(bool shown) {
    spotPicker->SetVisible(shown);
    spotHighlighter->SetVisible(shown);
}

void UH_Battle::ResetAim() {
    spotPicker->Reset();
    spotHighlighter->Reset();
}
