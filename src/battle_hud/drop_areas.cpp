/*
 * Turns touches on the field into camera drags or card placements. A card can be played in two
 * ways: one finger holds its slot while another touches the field, and EndTouch plays it on
 * release, or the holding finger itself is dragged onto the field, and OnDrop plays it. The HUD
 * holds the shared state: CAI has a record for each field touch, CSI describes the held slot, and
 * spotFinger and spotIndex say which touch carries which card. TakeBack withdraws the card by
 * changing that index.
 */
#include "battle_hud/drop_areas.h"

#include "battle_client/battle_camera.h"
#include "battle_client/placement/spot_picker.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/card_slot.h"
#include "engine/templates/schema.h"
#include "toolkit/touch/event_camera.h"

using QD::AreaInput;
using QD::InputState;
using QD::UseState;
using toolkit::CurrentTouch;

namespace {

// Returns a pointer into CAI itself, so callers can change the record in place. Searching for
// UseState::None finds a free one.
template <typename Value>
AreaInput* FindFieldTouch(Value AreaInput::*member, Value wanted) {
    const auto found = std::ranges::find(UH_Battle::CAI, wanted, member);
    return found == UH_Battle::CAI.end() ? nullptr : &*found;
}

AreaInput* CurrentFieldTouch() { return FindFieldTouch(&AreaInput::fingerID, CurrentTouch().id); }

bool CurrentTouchIsPlacing() {
    return CurrentFieldTouch() && CurrentFieldTouch()->use == UseState::SpotDrag;
}

/// Puts the held card's drop point under the current touch.
void CarryHeldCard(UH_Battle& hud) {
    hud.spotFinger = CurrentTouch().id;
    hud.spotIndex = UH_Battle::CSI.owner->index;
    // The picker only moves while it is visible.
    hud.ShowAim(true);
    hud.spotPicker->SetPosition(CurrentTouch().position);
}

BiCommand::Error PlayAtPicker(UH_Battle& hud, const IH_Slot& slot) {
    return slot.Target ? slot.Target->Use(hud.spotPicker->object().Position(), true)
                       : BiCommand::Error::CantUse;
}

}  // namespace

void NU_AreaDrag::Describe(engine::Schema<NU_AreaDrag>& schema) {
    HANDLERS(OnPress, OnDrag, OnDragOver, OnDrop);
}
REGISTER_COMPONENT(NU_AreaDrag);

AreaInput* NU_AreaDrag::PlacingTouch() {
    return FindFieldTouch(&AreaInput::use, UseState::SpotDrag);
}

void NU_AreaDrag::OnPress(bool pressed) { pressed ? BeginTouch() : EndTouch(); }

void NU_AreaDrag::BeginTouch() {
    // When every record is taken, the touch is ignored.
    AreaInput* record = FindFieldTouch(&AreaInput::use, UseState::None);
    if (!record) return;
    QD::SlotInput& held = UH_Battle::CSI;
    held.alive = false;
    const bool field_in_use = PlacingTouch() || FindFieldTouch(&AreaInput::use, UseState::CamDrag);
    // While a card is being dragged and another touch already uses the field, a further touch gets
    // no record, so its later drag and release do nothing.
    if (held.owner && held.input == InputState::Drag && field_in_use) return;

    // One touch at a time may place. With a slot held, the first finger on the field gets SpotDrag
    // and the next one CamDrag.
    const bool places = held.owner && held.input == InputState::Press && !PlacingTouch();
    *record = {CurrentTouch().id, places ? UseState::SpotDrag : UseState::CamDrag};
    if (!places) return;
    UH_Battle::Instance()->AimWith(*held.owner);
    CarryHeldCard(*UH_Battle::Instance());
}

void NU_AreaDrag::EndTouch() {
    AreaInput* record = CurrentFieldTouch();
    // The exchange frees the record whatever its use was, so a finished camera drag gives its
    // place back too before returning.
    if (!record || std::exchange(*record, {}).use != UseState::SpotDrag) return;
    UH_Battle& hud = *UH_Battle::Instance();
    const auto slot = UH_Battle::CSI.owner;
    // Finger and slot must still match those stored by CarryHeldCard. After TakeBack the index no
    // longer does, so releasing the finger plays nothing.
    if (slot && hud.spotFinger == CurrentTouch().id && hud.spotIndex == slot->index)
        PlayAtPicker(hud, *slot);
    hud.ForgetSpot();
    hud.ShowAim(false);
}

void NU_AreaDrag::OnDragOver() {
    QD::SlotInput& held = UH_Battle::CSI;
    if (!held.owner) return;
    // A touch that is already placing just picks the card up again, for instance after TakeBack.
    // Otherwise this must be the finger that holds the slot, and its state goes from Press to Drag
    // here. Further calls then return early until TakeBack sets Press again.
    if (!CurrentTouchIsPlacing()) {
        if (held.fingerID != CurrentTouch().id || held.input != InputState::Press || PlacingTouch())
            return;
        held.input = InputState::Drag;
        held.alive = false;
    }
    CarryHeldCard(*UH_Battle::Instance());
}

void NU_AreaDrag::OnDrag(engine::Vec2 delta) {
    if (!CurrentFieldTouch()) return;
    UH_Battle& hud = *UH_Battle::Instance();
    if (CurrentTouchIsPlacing()) return hud.spotPicker->SetPosition(CurrentTouch().position);
    BiCamera::CurrentBattleCam->OnDrag(delta * hud.camDragSpeed);
    // The camera has moved under a picker that stayed where it was, so its position is worked out
    // anew.
    hud.spotPicker->RefreshPosition();
}

void NU_AreaDrag::OnDrop() {
    UH_Battle& hud = *UH_Battle::Instance();
    if (hud.spotFinger != CurrentTouch().id || !core::HasIndex(hud.slotList, hud.spotIndex)) return;
    // The slot is looked up before ForgetSpot, which gives up the index used here.
    const BiCommand::Error result = PlayAtPicker(hud, *hud.slotList[hud.spotIndex]);
    hud.ForgetSpot();
    hud.SetBattleMsg(result);
}

void NU_AreaCancel::Describe(engine::Schema<NU_AreaCancel>& schema) { HANDLERS(OnDragOver); }
REGISTER_COMPONENT(NU_AreaCancel);

void NU_AreaCancel::TakeBack() {
    QD::SlotInput& held = UH_Battle::CSI;
    // A dragging finger goes back to Press, the state from which OnDragOver can start again. A
    // placing touch keeps its SpotDrag record and needs no such step.
    const bool drags_the_card =
        held.input == InputState::Drag && held.fingerID == CurrentTouch().id;
    if (!held.owner || (!drags_the_card && !CurrentTouchIsPlacing())) return;
    if (drags_the_card) held.input = InputState::Press;
    UH_Battle::Instance()->ShowAim(false);
    UH_Battle::Instance()->spotIndex = QD::kNoFinger;
}
