// The node that flies its object to the target, and turns and scales it along curves. On arrival it
// sends "OnHit", with the place, to its own object.
#pragma once

#include "battle_fx/nodes/node.h"

/// Its object starts at its parent's origin, and returns there at the end.
class FN_Transform : public FN_Base {
public:
    void Init(FN_Player& player) override;
    void Fini(FN_Player& player) override;

    static void Describe(engine::Schema<FN_Transform>& schema);

private:
    void OnEnable() override;
    void OnHit() { Finish(); }
    void Aim(const FN_Player& player, const Object& target);
    void apply_transform(FN_Player& player);
    void apply_move(const FN_Player& player, float elapsed);
    void apply_rotate(float elapsed);
    void apply_scale(float elapsed);

    /// It leaves its parent while it plays.
    bool IsIndependentTransform = true;

    bool UseMove = false;
    /// `Target_Position` flies to where the target was, and `Runtime_Target` follows it.
    RefTarget MoveTo = RefTarget::None;
    /// The curve blends from this velocity, in the object's axes, to homing at `DragPower`.
    Vec3 FireForce{0};
    float DragPower = 10;
    engine::Curve MoveCurve;
    bool ChangeForwardDir = true;
    /// It aims at the target's surface; it keeps its parent's sideways offset.
    bool Surface = false, UseGap = false;

    bool UseRotate = false, UseScale = false;
    engine::Curve RotateCurveX, RotateCurveY, RotateCurveZ;
    engine::Curve ScaleCurveX, ScaleCurveY, ScaleCurveZ;

    /// Seconds that the curves span, and whether each part stops after them.
    float MoveTime = 3, RotateTime = 3, ScaleTime = 3;
    bool forceEnd_Move = false, forceEnd_Rotate = false, forceEnd_Scale = false;

    /// Whether the values below have been recorded, which enabling does.
    bool was_enabled_ = false;
    float startTime = 0;
    engine::Ref<Object> parent;
    Vec3 initForce{0}, initEuler{0}, initScale{1};

    bool has_destination_ = false;
    Vec3 destination{0}, gapVector{0};
};
