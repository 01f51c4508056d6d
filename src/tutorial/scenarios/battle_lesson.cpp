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

namespace TUTO {
namespace {

using engine::NextFrame;
using engine::Routine;

constexpr float kFollowSmoothing = 2;
/// Shows the player's Queen and the ground before her.
constexpr float kHomeViewZ = -27.5f;
constexpr engine::Vec2 kFieldPosition{0, 279}, kFieldSize{1090, 1400};

engine::Ref<NU_AreaDrag> FieldArea() {
    return UH_Battle::Instance()->object().GetInChildren<NU_AreaDrag>(engine::Include::Inactive);
}

}  // namespace

void BattleLesson::Exit() {
    TBase::Exit();
    BiFOW::IsBlocked = false;
    if (!IsBattleOn()) return;
    Resume();
    UnlockCamera();
}

Routine BattleLesson::AwaitBattle() { return AwaitReply(IsBattleOn); }

Routine BattleLesson::RunFor(float seconds) {
    Resume();
    co_await engine::Seconds(seconds);
    Freeze();
    co_await NextFrame();
}

BattleLesson::Units BattleLesson::UnitsOf(const BiBattleInfo::HQ& side, std::string_view kind) {
    Units units = side->spawnedUnitList;
    std::erase_if(units, [&](const auto& unit) {
        return !unit || !core::Contains(core::ToLower(unit->object().name), kind);
    });
    return units;
}

bool BattleLesson::IsAlive(const engine::Ref<BiUnit>& unit) {
    return unit && !unit->isDead && unit->object().IsActiveInHierarchy();
}

void BattleLesson::Follow(const engine::Ref<BiUnit>& unit, float ahead) {
    if (!IsAlive(unit)) return;
    const engine::Vec3 position = unit->object().Position();
    BiCamera::SpringTo({0, position.y, position.z + ahead}, kFollowSmoothing);
}

void BattleLesson::ReleaseCamera() {
    const auto rig = BiCamera::CurrentBattleCam;
    if (rig->stop) rig->object().SetPosition(rig->camActionEndPos);
    UnlockCamera();
}

void BattleLesson::UnlockCamera() {
    if (BiCamera::CurrentBattleCam) BiCamera::CurrentBattleCam->stop = false;
}

Routine BattleLesson::LookAt(engine::Vec3 point, float smoothing, float seconds) {
    BiCamera::SpringTo(point, smoothing);
    co_await engine::Seconds(seconds);
    ReleaseCamera();
    co_await NextFrame();
}

Routine BattleLesson::LookAtOwnQueen(float smoothing, float seconds) {
    const engine::Vec3 queen = BiBattleInfo::MyHQ()->GetQueenPos();
    return LookAt({queen.x, queen.y, kHomeViewZ}, smoothing, seconds);
}

engine::Ref<IH_Slot> BattleLesson::Slot(int index) {
    return UH_Battle::Instance()->slotList.at(index);
}

engine::Vec2 BattleLesson::SlotPosition(int index) {
    return Tools().PositionOf(Slot(index)->object());
}

Routine BattleLesson::TapSlot(int index, int taps, float box_y, int text_id, int sound) {
    co_await Tools().Open_ExplainWindow(box_y, text_id);
    Tools().Show_PressThis(SlotPosition(index), kSlotSize, [=, left = std::make_shared<int>(taps)] {
        if (sound != TTool::kSilent) CiSoundMgr::PlayOneShot(sound);
        Slot(index)->OnClick_Internal();
        if (--*left == 0) Tools().Click_PressThis(TTool::kSilent);
    });
    while (Tools().io_Box->object().IsActive()) co_await NextFrame();
    Tools().Close_ExplainWindowAtOnce();
}

Routine BattleLesson::DropOnSpot(int index, Vec2 spot, Vec2 spot_size, float box_y, int text_id) {
    co_await Tools().Open_ExplainWindow(box_y, text_id);
    const auto drag_over = [](bool on_spot) {
        return [on_spot](TU_IOB::Dragged dragged) {
            if (!IsDragBox(dragged)) return;
            DragOverField();
            Tools().to_Spot->SetSprite(on_spot);
        };
    };
    const auto drop = [](TU_IOB::Dragged dragged) {
        if (!IsDragBox(dragged)) return;
        DropOnField();
        HideDrag();
    };
    ShowDrag(index, ForwardTo(Slot(index)), {.onDragOver = drag_over(false)});
    Tools().to_Spot->Show(spot, spot_size, {.onDragOver = drag_over(true), .onDrop = drop});
    Tools().ao_Circle->Show({SlotPosition(index), spot});
    while (Tools().io_Box->object().IsActive()) co_await NextFrame();
    co_await Tools().Close_ExplainWindow();
}

TU_IOB::Handlers BattleLesson::ForwardTo(engine::Ref<IH_Slot> slot) {
    return {.onPress =
                [slot](bool pressed) {
                    slot->OnPress(pressed);
                    // A mere tap would spend the card that the lesson still needs.
                    UH_Battle::CSI.alive = false;
                },
            .onDragOver = [slot](auto) { slot->OnDragOver(); },
            .onDragOut = [slot](auto dragged) { slot->OnDragOut(dragged); },
            .onDrag = [slot](auto) { slot->OnDrag(); }};
}

void BattleLesson::ShowDrag(int index, TU_IOB::Handlers on_card, TU_IOB::Handlers on_field) {
    Tools().AttachFX(TTool::kDragHere, Tools().io_Box->object());
    Tools().io_Box->Show(SlotPosition(index), kSlotSize, std::move(on_card));
    Tools().io_Target->Show(kFieldPosition, kFieldSize, std::move(on_field));
}

bool BattleLesson::IsDragBox(const TU_IOB::Dragged& dragged) {
    return dragged.get() == &Tools().io_Box->object();
}

void BattleLesson::DragOverField() { FieldArea()->OnDragOver(); }

void BattleLesson::DropOnField() { FieldArea()->OnDrop(); }

void BattleLesson::HideDrag() {
    TTool& tools = Tools();
    tools.DetachFX(TTool::kDragHere);
    tools.ao_Circle->Hide();
    tools.io_Box->Hide();
    tools.io_Target->Hide();
    tools.to_Spot->Hide();
    tools.to_Line->Hide();
}

}  // namespace TUTO
