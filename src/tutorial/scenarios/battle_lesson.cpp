/*
 * Gives a battle lesson its means to halt the fight, steer the camera, and have the player tap a
 * card or drag it onto the field. For a drag, touch areas of the overlay lie over the card and the
 * field and pass what they receive to the real slot and field area. A drop on the marked spot
 * hides those areas, and that ends the wait in `DropOnSpot`. Halting the battle and moving the
 * camera leave state behind, which `Exit` clears when the lesson stops early.
 */
#include "tutorial/scenarios/battle_lesson.h"

#include "app/sound_manager.h"
#include "battle_client/battle_camera.h"
#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "battle_client/units/unit.h"
#include "battle_hud/battle_hud.h"
#include "battle_hud/card_slot.h"
#include "battle_hud/drop_areas.h"
#include "core/text.h"
#include "tutorial/widgets/pointers.h"

namespace TUTO {
namespace {

constexpr float kFollowSmoothing = 2;
/// Shows the player's Queen and the ground before her.
constexpr float kHomeViewZ = -27.5f;
constexpr Vec2 kFieldPosition{0, 279}, kFieldSize{1090, 1400};
constexpr Vec2 kPointerSize{250, 250};
constexpr float kPointerSeconds = 2;

// Inactive objects are searched too, so the area is found even while it is switched off.
engine::Ref<NU_AreaDrag> FieldArea() {
    return UH_Battle::Instance()->object().GetInChildren<NU_AreaDrag>(engine::Include::Inactive);
}

// Turns a side that is gone into an exception, so that callers can use the reference unchecked.
BiHeadQuarter& Existing(const BiBattleInfo::HQ& side) {
    if (!side) throw core::Error("the lesson's battle has ended");
    return *side;
}

void Place(TU_TouchArea& area, Vec2 position, Vec2 size) {
    TTool::SetPosition(area.object(), position);
    TTool::SetWidgetSize(*area.wg_This, size);
}

}  // namespace

WatchedUnit::WatchedUnit(const engine::Ref<BiUnit>& view) : view_(view), unit_id_(view->unitID) {}

// The id is compared because a view can come to stand for another unit: if it was 7 when the watch
// began and the view now says 9, the watched unit counts as gone.
BiUnit* WatchedUnit::IfAlive() const {
    const bool is_in_use = view_ && view_->object().IsActiveInHierarchy();
    return is_in_use && view_->unitID == unit_id_ && !view_->isDead ? view_.get() : nullptr;
}

// The frozen flag is cleared even when the battle is over, but the battle is resumed only if it is
// still on and this lesson froze it.
void BattleLesson::Exit() {
    TBase::Exit();
    BiFOW::IsBlocked = false;
    const bool was_frozen = std::exchange(is_frozen_, false);
    if (!IsBattleOn()) return;
    if (was_frozen) Resume();
    UnlockCamera();
}

void BattleLesson::Freeze() {
    is_frozen_ = true;
    TManager::GamePause(NetDefine::TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE);
}

void BattleLesson::Resume() {
    is_frozen_ = false;
    TManager::GamePause(NetDefine::TUTORIAL_PAUSE::START);
}

BiHeadQuarter& BattleLesson::MySide() { return Existing(BiBattleInfo::MyHQ()); }

BiHeadQuarter& BattleLesson::EnemySide() { return Existing(BiBattleInfo::YourHQ()); }

// Only the unit's name is lowered, so `kind` must be given in lower case.
BattleLesson::Units BattleLesson::UnitsOf(const BiHeadQuarter& side, std::string_view kind) {
    Units units;
    for (const auto& unit : side.spawnedUnitList) {
        if (unit && core::Contains(core::ToLower(unit->object().name), kind))
            units.emplace_back(unit);
    }
    return units;
}

// Reads the position once, so a moving unit needs repeated calls. With the unit at z 10 and
// `ahead` 5, the camera aims at z 15; x stays 0.
void BattleLesson::Follow(const WatchedUnit& unit, float ahead) {
    const BiUnit* view = unit.IfAlive();
    if (!view) return;
    const engine::Vec3 position = view->object().Position();
    BiCamera::SpringTo({0, position.y, position.z + ahead}, kFollowSmoothing);
}

// Sets the rig on its end position before unlocking it. Needs a current camera, whereas
// `UnlockCamera` does without.
void BattleLesson::ReleaseCamera() {
    const auto rig = BiCamera::CurrentBattleCam;
    rig->object().SetPosition(rig->camActionEndPos);
    UnlockCamera();
}

void BattleLesson::UnlockCamera() {
    if (BiCamera::CurrentBattleCam) BiCamera::CurrentBattleCam->stop = false;
}

// Waits for a time, not for arrival; `ReleaseCamera` then covers whatever distance is left.
Routine BattleLesson::LookAt(engine::Vec3 point, float smoothing, float seconds) {
    BiCamera::SpringTo(point, smoothing);
    co_await engine::Seconds(seconds);
    ReleaseCamera();
    co_await NextFrame();
}

// Not a coroutine itself, so the Queen's position is read, and a missing side throws, at the call.
Routine BattleLesson::LookAtOwnQueen(float smoothing, float seconds) {
    const engine::Vec3 queen = MySide().GetQueenPos();
    return LookAt({queen.x, queen.y, kHomeViewZ}, smoothing, seconds);
}

engine::Ref<IH_Slot> BattleLesson::Slot(int index) {
    return UH_Battle::Instance()->slotList.at(index);
}

Routine BattleLesson::TapCard(int slot, int taps, Vec2 position, Vec2 size, int tap_sound,
                              int last_sound) {
    // The slot is looked up anew after each wait. Two taps mean two marks and two clicks.
    for (int tap = 0; tap < taps; ++tap) {
        co_await Do(TTool::Show_PressThis, position, size);
        if (tap_sound != TTool::kSilent) CiSoundMgr::PlayOneShot(tap_sound);
        Slot(slot)->OnClick_Internal();
    }
    TTool::Close_ExplainWindow();
    TTool::Click_PressThis(last_sound);
}

// Each handler holds its own copy of the reference, since it runs after this call has returned.
TU_IOB::Handlers BattleLesson::ForwardTo(engine::Ref<IH_Slot> slot) {
    return {.onPress = [slot](bool pressed) { slot->OnPress(pressed); },
            .onDragOver = [slot](auto) { slot->OnDragOver(); },
            .onDragOut = [slot](auto dragged) { slot->OnDragOut(dragged); },
            .onDrag = [slot](auto) { slot->OnDrag(); }};
}

void BattleLesson::ShowDrag(Vec2 position, Vec2 size, TU_IOB::Handlers on_card,
                            TU_IOB::Handlers on_field) {
    TTool& tools = Tools();
    tools.AttachFX(TTool::kDragHere, tools.io_Box->object());
    tools.AttachFX(TTool::kTapHere, tools.io_Box->object());
    Place(*tools.io_Box, position, size);
    tools.io_Box->Show(std::move(on_card));
    TTool::FrameTapHere();
    Place(*tools.io_Target, kFieldPosition, kFieldSize);
    tools.io_Target->Show(std::move(on_field));
}

void BattleLesson::ShowPath(int preset) {
    TU_AOC& pointer = *Tools().ao_Circle;
    TTool::SetWidgetSize(*pointer.wg_This, kPointerSize);
    pointer.Show(preset, 0, kPointerSeconds);
}

Routine BattleLesson::DropOnSpot(Vec2 position, Vec2 size, TU_IOB::Handlers on_card, int preset,
                                 Vec2 spot_size) {
    TTool& tools = Tools();
    // The field gets no drop handler here, so letting go outside the spot leaves the box active
    // and the wait below goes on.
    ShowDrag(position, size, std::move(on_card), {.onDragOver = area_dragover});
    // The spot lies where the pointer's path ends, so both must use the same preset.
    Place(*tools.to_Spot, tools.ao_Circle->EndOf(preset), spot_size);
    tools.to_Spot->Show({.onDragOver = dest_dragover, .onDrop = dest_drop});
    ShowPath(preset);
    while (tools.io_Box->object().IsActive()) co_await NextFrame();
}

void BattleLesson::area_dragover(const Dragged& dragged) {
    if (!IsDragBox(dragged)) return;
    DragOverField();
    Tools().to_Spot->SetSprite(false);
}

void BattleLesson::dest_dragover(const Dragged& dragged) {
    if (!IsDragBox(dragged)) return;
    // A quick drag may reach the spot without having crossed the rest of the field.
    DragOverField();
    Tools().to_Spot->SetSprite(true);
}

void BattleLesson::dest_drop(const Dragged& dropped) {
    if (!IsDragBox(dropped)) return;
    // The field takes the drop first; hiding then disables the box, which `DropOnSpot` is waiting
    // for.
    DropOnField();
    HideDrag();
}

// Goes by the object's name in any case, so "IO_Box" passes; renaming the box would make every
// drag be ignored.
bool BattleLesson::IsDragBox(const Dragged& dragged) {
    return dragged && core::Contains(core::ToLower(dragged->name), "io_box");
}

void BattleLesson::DragOverField() { FieldArea()->OnDragOver(); }

void BattleLesson::DropOnField() { FieldArea()->OnDrop(); }

void BattleLesson::HideDrag() {
    TTool& tools = Tools();
    tools.DetachFX(TTool::kDragHere);
    tools.DetachFX(TTool::kTapHere);
    tools.ao_Circle->Hide(0, 0, /*disable=*/true);
    const engine::Ref<TU_TouchArea> areas[] = {tools.io_Box, tools.io_Target, tools.to_Spot,
                                               tools.to_Line};
    for (const auto& area : areas) area->Hide(/*disable=*/true);
}

}  // namespace TUTO
