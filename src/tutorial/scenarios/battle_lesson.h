// What the lessons that are given during a battle have in common.
#pragma once

#include "battle_client/battle_info.h"
#include "tutorial/scenario.h"
#include "tutorial/widgets/touch_areas.h"

class IH_Slot;

namespace TUTO {

/// A unit that a lesson watches. Views are pooled, so it checks that its view is still that unit's.
class WatchedUnit {
public:
    WatchedUnit() = default;
    explicit WatchedUnit(const engine::Ref<BiUnit>& view);

    /// Null once the unit is dead or gone.
    BiUnit* IfAlive() const;

private:
    engine::Ref<BiUnit> view_;
    int unit_id_ = 0;
};

class BattleLesson : public TBase {
public:
    void Exit() override;

protected:
    using Units = std::vector<WatchedUnit>;
    using Dragged = TU_Scene::Dragged;

    /// Units, energy and the opponent stand still, while cards can still be played.
    static void Freeze();
    static void Resume();
    /// The opponent's script has frozen the battle, and the lesson lets it go.
    static void TakeOverFreeze() { is_frozen_ = true; }
    static bool IsBattleOn() { return BiBattleInfo::BattleStatus == BiBattleInfo::STATUS::PLAY; }

    // These throw when the battle has gone.
    static BiHeadQuarter& MySide();
    static BiHeadQuarter& EnemySide();
    /// The side's units whose model's name contains `kind`.
    static Units UnitsOf(const BiHeadQuarter& side, std::string_view kind = "");

    /// Lets the camera drift after a unit, if that is alive.
    static void Follow(const WatchedUnit& unit, float ahead = 0);
    /// Ends a glide at its destination.
    static void ReleaseCamera();
    /// Ends a glide where it is.
    static void UnlockCamera();
    static Routine LookAt(engine::Vec3 point, float smoothing, float seconds);
    static Routine LookAtOwnQueen(float smoothing, float seconds);

    static engine::Ref<IH_Slot> Slot(int index);
    /// Has the player tap a card that often, whether or not it can be played, and then closes the
    /// explanation. The sounds are those of every tap and of the last.
    static Routine TapCard(int slot, int taps, Vec2 position, Vec2 size, int tap_sound,
                           int last_sound);

    // The parts of a drag lesson
    /// Handlers that pass a touch on the drag box to the slot under it.
    static TU_IOB::Handlers ForwardTo(engine::Ref<IH_Slot> slot);
    /// Puts the drag box on a card, and the target on the field.
    static void ShowDrag(Vec2 position, Vec2 size, TU_IOB::Handlers on_card,
                         TU_IOB::Handlers on_field);
    /// Shows the circle pointer on one of its paths.
    static void ShowPath(int preset);
    /// Waits until the drag box is dropped on a spot at the end of that path, which plays the card.
    static Routine DropOnSpot(Vec2 position, Vec2 size, TU_IOB::Handlers on_card, int preset,
                              Vec2 spot_size);
    static bool IsDragBox(const Dragged& dragged);
    static void DragOverField();
    static void DropOnField();
    static void HideDrag();

private:
    /// Whether the battle stands still at the lesson's word, so that a lesson that ends early lets
    /// it go, and one that has let it go already does not ask again.
    static inline bool is_frozen_ = false;

    // The handlers of the field and of the spot, during `DropOnSpot`
    static void area_dragover(const Dragged& dragged);
    static void dest_dragover(const Dragged& dragged);
    static void dest_drop(const Dragged& dropped);
};

}  // namespace TUTO
