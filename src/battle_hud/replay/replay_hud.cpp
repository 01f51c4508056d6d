/*
 * Shows a replay's state and turns the viewer's input into requests. `Init` fills both sides from
 * the load message and their headquarters, `Prepare` shows the panels, and `Play` and `End`
 * bracket the time in which `Update` refreshes clock, energy and life. A change of speed takes
 * effect when `RefreshSpeed` is called with the answer, whereas a pause is sent and applied at
 * once. The sight buttons write the static `BiReplayClient::type`, which `Update` reads back to
 * mark the current choice.
 */
#include "battle_hud/replay/replay_hud.h"

#include "app/game_manager.h"
#include "battle_client/battle_camera.h"
#include "battle_client/battle_info.h"
#include "battle_client/battle_timer.h"
#include "battle_client/commands/command.h"
#include "battle_client/head_quarter.h"
#include "battle_hud/energy_bar.h"
#include "battle_hud/replay/replay_client.h"
#include "battle_hud/replay/replay_dialogs.h"
#include "battle_hud/replay/replay_slot.h"
#include "battle_hud/tower_counter.h"
#include "battle_hud/unit_bar.h"
#include "connection/battle_proxy.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"
#include "net/protocol/battle_messages.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"
#include "ui/item_factory.h"
#include "ui/time_texts.h"
#include "ui/window_stack.h"

using namespace Protocol::CPVPPacket;

namespace {

// These index the load message's teams and `BiBattleInfo::GetHQ`, and blue is also compared with
// the team number in `UseSlot`.
constexpr uint8_t kBlue = 0, kRed = 1;

// `time_scale` drives `BiTimer`, while `gauge` is only the fill of the speed bar and is not
// proportional to it.
struct Speed {
    float time_scale, gauge;
    const char* text;
};
/// In the order of `NetDefine::REPLAY_SPEED`.
constexpr std::array<Speed, 3> kSpeeds{{{1, 0.651f, "x1"}, {2, 1, "x2"}, {0.5f, 0.268f, "x0.5"}}};

// The mark needs no call here, because `UH_Replay::Update` reads `type` each frame.
void SetViewpoint(BiReplayClient::ViewType type) {
    BiReplayClient::type = type;
    BiReplayClient::Instance()->FogUpdate();
}

void ShowPlayer(const PMatchTeamInfo& info, toolkit::Sprite& mark, toolkit::Label& name,
                toolkit::Label& clan) {
    MeGM::SetIcon(mark, info.sClanMark);
    name.SetText(info.strNickName);
    clan.SetText(QD::UI::ClanText(info.strClanName));
}

// A slot's place in this list serves as its slot number, so inactive children must count too. If
// child 1 were inactive and left out, child 2 would move to index 1 and take the wrong card.
std::vector<IH_Replay*> SlotsOf(const toolkit::Grid& grid) {
    return grid.object().GetAllInChildren<IH_Replay>(engine::Include::Inactive);
}

/// A card whose slot number has no cell is not shown.
void ShowCards(const BiHeadQuarter& team, const toolkit::Grid& grid) {
    const std::vector<IH_Replay*> slots = SlotsOf(grid);
    // Clearing comes first so that slots without a card in this team do not keep an earlier one.
    for (IH_Replay* slot : slots) slot->Clear();
    for (const auto& command : team.GetCommandList()) {
        if (core::HasIndex(slots, command->SlotID)) slots[command->SlotID]->SetData(command);
    }
}

}  // namespace

void UH_Replay::Describe(engine::Schema<UH_Replay>& schema) {
    FIELDS(camDragSpeed, unitHUD, towerCounter);
    FIELDS(GO_TopInfo, SP_TopClanMark, LB_TopName, LB_TopClan, GR_TopGrid, TopEnergy, PB_TopEnergy);
    FIELDS(GO_BotInfo, SP_BotClanMark, LB_BotName, LB_BotClan, GR_BotGrid, BotEnergy, PB_BotEnergy);
    FIELDS(GO_Button, GO_Play, GO_Pause, LB_Time, LB_Speed, PB_Speed, sight_marks);
    HANDLERS(OnClick_Exit, OnClick_Pause, OnClick_Speed);
    HANDLERS(OnClick_BlueSight, OnClick_RedSight, OnClick_AllSight);
}
REGISTER_COMPONENT(UH_Replay);

// Both headquarters must exist and have their command lists by now, since the cards and energy
// bars are taken from them.
void UH_Replay::Init(const PVP_C_MATCH_LOAD_START& packet) {
    const auto& teams = packet.LoadStart.arrMatchTeamInfo;
    ShowPlayer(*teams[kBlue], *SP_BotClanMark, *LB_BotName, *LB_BotClan);
    ShowCards(*BiBattleInfo::GetHQ(kBlue), *GR_BotGrid);
    BotEnergy->SetHQ(BiBattleInfo::GetHQ(kBlue));

    ShowPlayer(*teams[kRed], *SP_TopClanMark, *LB_TopName, *LB_TopClan);
    ShowCards(*BiBattleInfo::GetHQ(kRed), *GR_TopGrid);
    TopEnergy->SetHQ(BiBattleInfo::GetHQ(kRed));
    Restart();
}

// The speed is set directly, without the request that `OnClick_Speed` sends.
void UH_Replay::Restart() {
    NUStack::Clear();
    RefreshSpeed(ToInt(NetDefine::REPLAY_SPEED::NONE));
}

void UH_Replay::Prepare() {
    ShowPanels(true);
    // The bars of a replay that is watched again still have the maximum of its end.
    for (const auto& energy : {BotEnergy, TopEnergy}) energy->Init();
    // `Update` leaves the clock alone until `Play`, so the starting time has to be written here.
    refresh_Timer();
}

// Resets the pause state on screen only. Going through `Pause` could send a message to the room.
void UH_Replay::Play() {
    playing_ = true;
    ShowPaused(false);
}

void UH_Replay::End() {
    // This comes before the dialog is hidden: hiding it can lift the pause, and `Update` must not
    // start refreshing again. It also keeps `OnPause` from opening the question after the end.
    playing_ = false;
    DH_ReplayQuit::Instance()->Hide();
    ShowPanels(false);
}

void UH_Replay::Result(const std::shared_ptr<PVP_C_MATCH_RESULT>& packet) {
    DH_ReplayResult::Instance()->Show({packet});
}

void UH_Replay::ShowPanels(bool shown) {
    for (const auto& panel : {GO_BotInfo, GO_Button, GO_TopInfo}) panel->SetActive(shown);
}

void UH_Replay::Update() {
    // Runs outside play and during a pause as well, so a new sight is marked even while the replay
    // stands still. `All` has the value 2 and lights the third mark.
    engine::ActivateOnly(sight_marks, static_cast<int>(BiReplayClient::type));
    if (playing_ && !IsPaused) update_real();
}

void UH_Replay::update_real() {
    refresh_Timer();
    TopEnergy->Refresh();
    BotEnergy->Refresh();
    PB_BotEnergy->SetValue(BiBattleInfo::GetHQ(kBlue)->GetNormalizedQueenLife());
    PB_TopEnergy->SetValue(BiBattleInfo::GetHQ(kRed)->GetNormalizedQueenLife());
}

void UH_Replay::refresh_Timer() {
    LB_Time->SetText(
        QD::UI::MinutesAndSeconds(core::TimeSpan::FromSeconds(BiBattleInfo::BattleRemainTime)));
}

void UH_Replay::RefreshEnergy() {
    BotEnergy->RefreshAll();
    TopEnergy->RefreshAll();
}

// Any team other than blue is looked up at the top. Empty slots are skipped, the first card with
// the id flashes, and an unknown id does nothing.
void UH_Replay::UseSlot(const PVP_C_MATCH_USE_SLOT& received) {
    for (IH_Replay* slot : SlotsOf(received.bTeam == kBlue ? *GR_BotGrid : *GR_TopGrid)) {
        if (slot->target && slot->target->NetID == received.lCardIdx) return slot->Use();
    }
}

void UH_Replay::RefreshSpeed(uint8_t speed) {
    currentSpeed = speed;
    // A speed beyond the table leaves time scale, gauge and label as they were.
    if (speed >= kSpeeds.size()) return;
    BiTimer::SetTimeScale(kSpeeds[speed].time_scale);
    PB_Speed->SetValue(kSpeeds[speed].gauge);
    LB_Speed->SetText(kSpeeds[speed].text);
}

// Steps through the table and wraps: from x0.5 at index 2, (2 + 1) % 3 = 0 asks for x1. The
// display waits for the answer.
void UH_Replay::OnClick_Speed() {
    NiProxy_C2PVP::Send_C_PVP_REPLAY_GAME_SPEED((currentSpeed + 1) % kSpeeds.size());
}

// Shared by the pause button and the quit dialog. The early return keeps a repeated call from
// sending the same state twice.
void UH_Replay::Pause(bool value) {
    if (value == IsPaused) return;
    NiProxy_C2PVP::Send_C_PVP_GAME_PAUSE(value);
    BiReplayClient::Instance()->Pause(value);
    ShowPaused(value);
}

void UH_Replay::ShowPaused(bool paused) {
    IsPaused = paused;
    GO_Pause->SetActive(paused);
    GO_Play->SetActive(!paused);
}

// Showing the question is what pauses the replay. A call with false does nothing, so the replay
// stays paused until the viewer answers.
void UH_Replay::OnPause(bool paused) {
    if (paused && playing_ && !DH_ReplayQuit::IfActive()) OnClick_Exit();
}

void UH_Replay::OnClick_Exit() { DH_ReplayQuit::Instance()->Show(); }
void UH_Replay::OnClick_BlueSight() { SetViewpoint(BiReplayClient::ViewType::My); }
void UH_Replay::OnClick_RedSight() { SetViewpoint(BiReplayClient::ViewType::Enemy); }
void UH_Replay::OnClick_AllSight() { SetViewpoint(BiReplayClient::ViewType::All); }

engine::Ref<engine::Camera> UH_Replay::currentUICam() const {
    return MeGM::Instance()->uiCam->GetCamera();
}

// `unitHUD` is the pattern to copy, and the new bar gets the same parent.
engine::Ref<UI_UnitHUD> UH_Replay::GetLifeBar() {
    return NUItemFactory::CreateItem(*unitHUD, unitHUD->object().Parent(), true);
}

engine::Footprint UH_Replay::LifeBarHolds() const {
    return engine::Footprint::Of(unitHUD->object());
}

engine::Ref<UI_TowerCounter> UH_Replay::GetTowerCounter() {
    return NUItemFactory::CreateItem(*towerCounter, towerCounter->object().Parent(), true);
}

void UH_ReplayDrag::Describe(engine::Schema<UH_ReplayDrag>& schema) { HANDLERS(OnDrag); }
REGISTER_COMPONENT(UH_ReplayDrag);

void UH_ReplayDrag::OnDrag(engine::Vec2 delta) {
    // There may be no battle camera, and the drag is then dropped. At the default factor of 0.05,
    // a drag of 100 moves the camera by 5.
    if (BiCamera::CurrentBattleCam)
        BiCamera::CurrentBattleCam->OnDrag(delta * BiBattleInfo::ReplayUI->camDragSpeed);
}
