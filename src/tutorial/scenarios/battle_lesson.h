// What the lessons that are given during a battle have in common.
#pragma once

#include "battle_client/battle_info.h"
#include "tutorial/scenario.h"

class IH_Slot;

namespace TUTO {

class BattleLesson : public TBase {
public:
    void Exit() override;

protected:
    using Units = std::vector<engine::Ref<BiUnit>>;
    using Vec2 = engine::Vec2;

    static constexpr Vec2 kSlotSize{194, 206};

    /// Units, energy and the opponent stand still, while cards can still be played.
    static void Freeze() { TManager::GamePause(NetDefine::TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE); }
    static void Resume() { TManager::GamePause(NetDefine::TUTORIAL_PAUSE::START); }
    static bool IsBattleOn() { return BiBattleInfo::BattleStatus == BiBattleInfo::STATUS::PLAY; }
    static Routine AwaitBattle();
    static Routine RunFor(float seconds);

    /// The side's units whose model's name contains `kind`.
    static Units UnitsOf(const BiBattleInfo::HQ& side, std::string_view kind);
    /// False also for a view that the pool has taken back.
    static bool IsAlive(const engine::Ref<BiUnit>& unit);

    /// Lets the camera drift after a unit, if that is alive.
    static void Follow(const engine::Ref<BiUnit>& unit, float ahead = 0);
    /// Ends a glide at its destination.
    static void ReleaseCamera();
    /// Ends a glide where it is.
    static void UnlockCamera();
    static Routine LookAt(engine::Vec3 point, float smoothing, float seconds);
    static Routine LookAtOwnQueen(float smoothing, float seconds);

    static engine::Ref<IH_Slot> Slot(int index);
    static Vec2 SlotPosition(int index);
    /// Has the player tap a card that often, whether or not it can be played.
    static Routine TapSlot(int index, int taps, float box_y, int text_id, int sound);
    /// Has the player drag a card onto a marked spot.
    static Routine DropOnSpot(int index, Vec2 spot, Vec2 spot_size, float box_y, int text_id);

    // The parts of a drag lesson
    /// Handlers that pass a touch on the drag box to the slot under it.
    static TU_IOB::Handlers ForwardTo(engine::Ref<IH_Slot> slot);
    static void ShowDrag(int index, TU_IOB::Handlers on_card, TU_IOB::Handlers on_field);
    static bool IsDragBox(const TU_IOB::Dragged& dragged);
    static void DragOverField();
    static void DropOnField();
    static void HideDrag();
};

}  // namespace TUTO
