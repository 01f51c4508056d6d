/*
 * Moves, turns and scales an object from values recorded when it is enabled. Init picks the step
 * and the destination and has to come before enabling, since OnEnable does nothing on an idle
 * node. OnEnable then records the parent, angles and scale, apply_transform works from them in
 * each step, and Fini puts them back. An arrival reaches the node as its own "OnHit" message,
 * which finishes it.
 */
#include "battle_fx/nodes/transform_node.h"

#include "battle_client/battle_timer.h"
#include "battle_fx/effect_tools.h"
#include "core/random.h"
#include "engine/templates/schema.h"

using engine::Normalized;

namespace {

/// Of the target's radius, for shots that spread over its surface.
constexpr float kSurfaceShare = 0.7f;

}  // namespace

void FN_Transform::Describe(engine::Schema<FN_Transform>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(IsIndependentTransform, UseMove, MoveTo, FireForce, DragPower, MoveCurve, forceEnd_Move,
           MoveTime);
    FIELDS(ChangeForwardDir, Surface, UseGap);
    FIELDS(UseRotate, RotateCurveX, RotateCurveY, RotateCurveZ, forceEnd_Rotate, RotateTime);
    FIELDS(UseScale, ScaleCurveX, ScaleCurveY, ScaleCurveZ, forceEnd_Scale, ScaleTime);
    HANDLERS(OnHit);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Transform);

void FN_Transform::Init(FN_Player& player) {
    SetStep(&FN_Transform::apply_transform);
    has_destination_ = player.Target && (MoveTo == RefTarget::Target_Position ||
                                         MoveTo == RefTarget::Runtime_Target);
    if (has_destination_) Aim(player, *player.Target);
}

void FN_Transform::Aim(const FN_Player& player, const Object& target) {
    const Object& start = object().Parent() ? *object().Parent() : object();
    const float radius = std::max(0.0f, player.TargetRadius);
    // Clamped to the radius, which also keeps the square root below from a negative number.
    const float gap = UseGap ? std::clamp(start.LocalPosition().x, -radius, radius) : 0;
    const Vec3 center = target.Position();
    gapVector = player.object().Right() * gap;
    if (Surface && MoveTo == RefTarget::Target_Position) {
        // With radius 5 and gap 3 the root is 4, so the point lies 3 to the side and 4 * 0.7 = 2.8
        // towards the start.
        gapVector += UseGap ? Normalized(start.Position() - center - gapVector) *
                                  std::sqrt(radius * radius - gap * gap) * kSurfaceShare
                            : Normalized(object().Position() - center) * radius;
    } else if (Surface) {
        gapVector = Normalized(start.Position() - center) * radius;
        if (UseGap) {
            core::Random& chance = core::Random::Shared();
            const Vec3 turn{chance.Range(0, 90), chance.Range(-90, 90), chance.Range(-90, 90)};
            // The random turn replaces the sideways gap. It is drawn once per Init, so the offset
            // stays fixed while the target moves.
            gapVector = engine::Euler(turn) * target.Rotation() * gapVector * kSurfaceShare;
        }
    }
    destination = center + gapVector;
}

void FN_Transform::OnEnable() {
    // A fresh clone is enabled before any run, and has to stay in its tree until one.
    if (IsIdle()) return;
    was_enabled_ = true;
    startTime = BiTimer::GetTime();
    // Recorded before the object is detached, because the angles and scale are relative to the
    // parent. An object that has no parent now keeps the one recorded earlier.
    if (object().Parent()) parent = object().Parent();
    initForce = object().Rotation() * FireForce;
    initEuler = object().LocalEuler();
    initScale = object().LocalScale();
    if (!IsIndependentTransform) return;
    object().SetParent(nullptr);
    object().SetLocalScale(Vec3(1));
}

void FN_Transform::Fini(FN_Player&) {
    Finish();
    // Before the first recording, the lines below would write the default angles and scale.
    if (!was_enabled_) return;
    if (IsIndependentTransform) object().SetParent(parent.get(), engine::Keep::Local);
    object().SetLocalPosition(Vec3(0));
    object().SetLocalEuler(initEuler);
    object().SetLocalScale(initScale);
}

void FN_Transform::apply_transform(FN_Player& player) {
    const float elapsed = BiTimer::GetTime() - startTime;
    const auto runs = [&](bool used, bool force_end, float seconds) {
        // IsIdle is asked anew for each part: apply_move may arrive and finish the node, and the
        // turn and scale are then left alone.
        return used && !(force_end && elapsed > seconds) && !IsIdle();
    };
    if (runs(UseMove && has_destination_, forceEnd_Move, MoveTime)) apply_move(player, elapsed);
    if (runs(UseRotate, forceEnd_Rotate, RotateTime)) apply_rotate(elapsed);
    if (runs(UseScale, forceEnd_Scale, ScaleTime)) apply_scale(elapsed);
}

void FN_Transform::apply_rotate(float elapsed) {
    const float t = FX::Progress(elapsed, RotateTime);
    object().SetLocalEuler(
        Vec3(RotateCurveX.Evaluate(t), RotateCurveY.Evaluate(t), RotateCurveZ.Evaluate(t)) +
        initEuler);
}

void FN_Transform::apply_scale(float elapsed) {
    const float t = FX::Progress(elapsed, ScaleTime);
    object().SetLocalScale(
        Vec3(ScaleCurveX.Evaluate(t), ScaleCurveY.Evaluate(t), ScaleCurveZ.Evaluate(t)) *
        initScale);
}

void FN_Transform::apply_move(const FN_Player& player, float elapsed) {
    const Vec3 position = object().Position();
    if (MoveTo == RefTarget::Runtime_Target && player.Target)
        destination = player.Target->Position() + gapVector;
    Vec3 homing = Normalized(destination - position) * DragPower;
    // When the homing comes out as zero, the forward axis still gives the blend and SetForward a
    // direction.
    if (homing == Vec3(0)) homing = object().Forward();

    const float k = MoveCurve.Evaluate(FX::Progress(elapsed, MoveTime));
    if (ChangeForwardDir) FX::SetForward(object(), engine::Lerp(object().Forward(), homing, k));
    const Vec3 step = (initForce * (1 - k) + homing * k) * BiTimer::GetDeltaTime();
    // Arrival is judged by length alone: at 10 units a second and 0.02 seconds the step is 0.2, so
    // from 0.15 away the object is set on the destination and does not overshoot.
    if (glm::distance(position, destination) > glm::length(step))
        return object().SetPosition(position + step);
    object().SetPosition(destination);
    object().Send("OnHit", destination);
}
