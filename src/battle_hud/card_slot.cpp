/*
 * Shows one command as a card and turns touches on it into plays. `CheckState` runs each frame: it
 * redraws a running countdown every time, and cost, readiness and tint only once the command marks
 * itself dirty. The touch methods share one held-slot record, `UH_Battle::CSI`, so a single card
 * is held at a time: `OnPress` claims it, the drag methods read or change it, and the release
 * plays the card if the hold is still alive and then clears the record.
 */
#include "battle_hud/card_slot.h"

#include "app/game_manager.h"
#include "battle_client/placement/spot_picker.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/drop_areas.h"
#include "core/log.h"
#include "data/client/info_records.h"
#include "engine/templates/schema.h"
#include "net/protocol/battle/records.h"
#include "toolkit/toolkit.h"
#include "ui/display_values.h"

using QD::InputState;
using toolkit::CurrentTouch;

namespace {

constexpr float kIdleFrameAlpha = 0.33f;
constexpr int kTextSpent = 200204;

}  // namespace

void IH_Slot::Describe(engine::Schema<IH_Slot>& schema) {
    FIELDS(index, col_This, sp_Icon, sp_Frame, sp_Cool, sp_Select, lb_Cost, lb_Level, lb_Cool,
           tw_Scale);
    HANDLERS(OnPress, OnDrag, OnDragOver, OnDragOut);
}
REGISTER_COMPONENT(IH_Slot);

void IH_Slot::Clear() {
    Target = nullptr;
    col_This->SetEnabled(false);
    sp_Icon->SetName("");
    sp_Frame->SetName(QD::UI::IT_EmptyCard);
    lb_Level->SetText("");
    ShowIdleLook();
}

void IH_Slot::SetData(std::shared_ptr<BiCommand> command) {
    Target = std::move(command);
    if (!Target || !Target->LocalData) return Clear();
    const auto info = CiContainer<DiInfo>::Get(Target->LocalData->refID);
    if (!info) return core::LogError("[에러] : 아이콘 정보 없음 ({})", Target->LocalData->refID);
    MeGM::SetIcon(sp_Icon, info->iconName, Target->LocalData);
    sp_Frame->SetName(QD::UI::GetSpriteNameByCardGrade(kShownGrade));
    sp_Frame->SetAlpha(1);
    lb_Level->SetText(QD::UI::GetLevelByCardEnhacne(kShownGrade, Target->NetData->bEnhance));
    // The card can't be pressed yet: `RefreshCost` turns the collider on in the first dirty
    // `CheckState`, unless the card is spent.
    col_This->SetEnabled(false);
}

// Keeps the command, icon and level, and only dims the card until the command is next dirty. An
// empty slot already has this look from `Clear`.
void IH_Slot::Reset() {
    if (Target) ShowIdleLook();
}

void IH_Slot::ShowIdleLook() {
    sp_Frame->SetAlpha(kIdleFrameAlpha);
    sp_Cool->SetAlpha(0);
    sp_Select->SetAlpha(0);
    lb_Cost->SetText("");
    lb_Cool->SetText("");
}

void IH_Slot::CheckState() {
    if (!Target) return;
    if (!Target->IsActivated()) {
        ShowCountdown(Target->NormalizedActiveTime(), Target->CurrentActiveTime);
    } else if (!Target->IsReady()) {
        ShowCountdown(Target->NormalizedCoolDown(), Target->CurrentCooldown);
    }
    // The exchange clears the flag as it reads it, so one change causes one refresh. The countdown
    // above is wiped only by `RefreshReady`, so a command has to be dirty when it becomes ready.
    if (!std::exchange(Target->IsDirty, false)) return;
    sp_Frame->SetAlpha(1);
    RefreshCost();
    RefreshReady();
    RefreshEnable();
}

void IH_Slot::ShowCountdown(float share_left, float seconds_left) {
    sp_Cool->SetFillAmount(share_left);
    sp_Cool->SetAlpha(1);
    // Whole seconds are rounded up, so 3.2 shows "4"; below one second a decimal appears, so 0.73
    // shows "0.7".
    lb_Cool->SetText(seconds_left >= 1 ? core::ToString(core::CeilToInt(seconds_left))
                                       : core::ToString(seconds_left, "F1"));
}

void IH_Slot::RefreshCost() {
    const bool spent = Target->NetCost() == BiCommand::kUsedUp;
    spent ? lb_Cost->SetTextId(kTextSpent) : lb_Cost->SetText(core::ToString(Target->NetCost()));
    col_This->SetEnabled(!spent);
}

void IH_Slot::RefreshReady() {
    sp_Icon->SetGray(!Target->IsReady());
    if (!Target->IsReady()) return;
    sp_Cool->SetAlpha(0);
    lb_Cool->SetText("");
}

void IH_Slot::RefreshEnable() {
    sp_Icon->SetColor(Target->IsEnable() ? engine::Color{} : kUnaffordable);
}

void IH_Slot::OnPress(bool pressed) {
    QD::SlotInput& held = UH_Battle::CSI;
    if (pressed) {
        // The first finger wins: while any slot is held, further presses are dropped.
        if (held.owner || !Target) return;
        UH_Battle::Instance()->AimWith(*this);
        held = {this, CurrentTouch().id, InputState::Press, true};
        sp_Select->SetAlpha(1);
        return tw_Scale->Restart();
    }
    // The release of a finger whose press was dropped has another id, and must not end the hold.
    if (!held.owner || held.fingerID != CurrentTouch().id) return;
    if (QD::AreaInput* placing = NU_AreaDrag::PlacingTouch()) *placing = {};
    if (held.alive) OnClick_Internal();
    ResetSlotStateLook();
}

// Ends the hold without playing the card. Until `CSI` is blank again, `OnPress` refuses every
// slot.
void IH_Slot::ResetSlotStateLook() {
    UH_Battle::Instance()->ResetAim();
    UH_Battle::CSI = {};
    sp_Select->SetAlpha(0);
    tw_Scale->PlayReverse();
}

void IH_Slot::OnDrag() {
    const QD::SlotInput& held = UH_Battle::CSI;
    // `OnPress` stores `Press`, so the drop point doesn't follow the finger until the state has
    // become `Drag`.
    if (held.owner.get() != this || held.fingerID != CurrentTouch().id ||
        held.input != InputState::Drag)
        return;
    UH_Battle::Instance()->spotPicker->SetPosition(CurrentTouch().position);
}

void IH_Slot::OnDragOver() { NU_AreaCancel::TakeBack(); }

// The finger may only have met something that lies over the slot, such as a tutorial's marker.
void IH_Slot::OnDragOut(engine::Ref<engine::Object> dragged) {
    QD::SlotInput& held = UH_Battle::CSI;
    const toolkit::EventCamera* camera = toolkit::EventCamera::Current();
    if (!camera || !dragged || dragged->name != object().name || held.owner.get() != this) return;
    // The touch point is taken from screen to world to the slot's own space. Only a point outside
    // the collider ends the tap, and the hold itself goes on.
    if (!col_This->Contains(object().ToLocal(camera->ScreenToWorld(CurrentTouch().position))))
        held.alive = false;
}

void IH_Slot::OnClick_Internal() {
    if (Target) UH_Battle::Instance()->SetBattleMsg(Target->Use());
}
