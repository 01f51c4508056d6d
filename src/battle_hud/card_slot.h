// One card of the battle's card bar: its cost and cooldown, and the touches that play it.
#pragma once

#include "battle_client/commands/command.h"
#include "engine/engine.h"

namespace toolkit {
class Collider;
class Label;
class Sprite;
class Tween;
}  // namespace toolkit

class IH_Slot : public engine::Component {
public:
    /// Every card in a battle has the normal frame.
    static constexpr int kShownGrade = 1;
    /// The tint of a card that the Queen lacks the energy for.
    static constexpr engine::Color kUnaffordable{0.5f, 0.5f, 0.5f, 1};

    void Clear();
    void SetData(std::shared_ptr<BiCommand> command);
    /// For a restarted match.
    void Reset();

    // These read the current touch. The tutorial forwards touches to them.
    void OnPress(bool pressed);
    void OnDrag();
    void OnDragOver();
    void OnDragOut(engine::Ref<engine::Object> dragged);
    /// Plays the card without a position.
    void OnClick_Internal();
    void ResetSlotStateLook();

    static void Describe(engine::Schema<IH_Slot>& schema);

    /// Null for an empty slot.
    std::shared_ptr<BiCommand> Target;
    int index = 0;

private:
    void Update() override { CheckState(); }
    void CheckState();
    void ShowCountdown(float share_left, float seconds_left);
    void ShowIdleLook();
    void RefreshCost();
    void RefreshReady();
    void RefreshEnable();

    engine::Ref<toolkit::Collider> col_This;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Frame, sp_Cool, sp_Select;
    engine::Ref<toolkit::Label> lb_Cost, lb_Level, lb_Cool;
    engine::Ref<toolkit::Tween> tw_Scale;
};
