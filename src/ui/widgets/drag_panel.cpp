/*
 * Moves a target with the touch, then springs it back or lets it coast. A press goes to `Grab`,
 * drags add to the position and to `momentum`, and letting go runs `Release`, which chooses
 * between spring and coasting by the distance from the centre. `Update` handles the fade and
 * `LateUpdate` the coasting, which ends in `CancelMovement`. The probe at the end only logs its
 * events and moves nothing.
 */
#include "ui/widgets/drag_panel.h"

#include "core/log.h"
#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/widgets/momentum.h"

using engine::Vec3;

void NU_DragPanel::Describe(engine::Schema<NU_DragPanel>& schema) {
    FIELDS(target, momentumAmount, springStrength, criticalPoint, alphaCurve, scale);
    HANDLERS(OnPress, OnDrag);
}
REGISTER_COMPONENT(NU_DragPanel);

void NU_DragPanel::OnPress(bool pressed) {
    if (pressed) {
        Grab();
    } else if (isDragging) {
        Release();
    }
}

void NU_DragPanel::Grab() {
    const toolkit::EventCamera* camera = toolkit::EventCamera::Current();
    if (!camera) return;
    momentum = 0;
    isDragging = true;
    useAlphaCurve = false;
    // The plane goes through the touched point and faces the camera, so that later touches can be
    // turned into world positions at the same depth.
    hitPlane = {-camera->object().Forward(), toolkit::CurrentTouch().world_position};
    lastPos = TouchPoint().value_or(lastPos);
    // A spring still running from an earlier release would pull against the finger.
    if (springPos) springPos->SetEnabled(false);
}

void NU_DragPanel::Release() {
    isDragging = false;
    const Vec3 place = target->LocalPosition();
    // Leaving here keeps `momentum`, which `LateUpdate` then spends on coasting. The fade also
    // stops following the distance, as both flags are now off.
    if (std::abs(place.x) >= criticalPoint) return;
    useAlphaCurve = true;
    springPos = toolkit::SpringPosition::Begin(*target, {0, place.y, 0}, springStrength);
    // The spring alone moves the target from here; leftover momentum would push it as well.
    momentum = 0;
}

void NU_DragPanel::OnDrag() {
    const std::optional<Vec3> point = isDragging ? TouchPoint() : std::nullopt;
    if (!point) return;
    // Stores the new point while taking the difference, so each call adds only the movement since
    // the last one.
    Vec3 offset = *point - std::exchange(lastPos, *point);
    if (offset.x != 0 || offset.y != 0) {
        // The offset is scaled along the target's own axes and turned back to world space. With
        // the default scale of (1, 0, 0), only movement along its local x axis is left.
        offset = target->Rotation() * (glm::inverse(target->Rotation()) * offset * scale);
    }
    momentum = coasting::Gather(momentum, offset.x, momentumAmount);
    target->SetPosition(target->Position() + offset);
}

void NU_DragPanel::Update() {
    if (!isDragging && !useAlphaCurve) return;
    SetOpacity(
        alphaCurve.Evaluate(engine::Clamp01(std::abs(target->LocalPosition().x) / criticalPoint)));
}

void NU_DragPanel::LateUpdate() {
    if (std::abs(momentum) < coasting::kStill) return;
    const float offset =
        coasting::SpringDampen(momentum, coasting::kFriction, engine::Time::UnscaledDelta());
    // Tested after the dampening, so momentum also fades while a finger rests on the target;
    // during a drag only `OnDrag` moves it.
    if (isDragging) return;
    target->SetPosition(target->Position() + engine::kRight * offset);
    if (std::abs(momentum) < coasting::kStill) CancelMovement();
}

void NU_DragPanel::CancelMovement() {
    momentum = 0;
    if (!target) return;
    const Vec3 place = target->LocalPosition();
    target->SetLocalPosition({core::Round(place.x), core::Round(place.y), core::Round(place.z)});
    SetOpacity(1);
}

std::optional<Vec3> NU_DragPanel::TouchPoint() const {
    const toolkit::EventCamera* camera = toolkit::EventCamera::Current();
    if (!camera) return std::nullopt;
    return camera->GetCamera()
        .ScreenRay(toolkit::CurrentTouch().position)
        .HitPlane(hitPlane.normal, hitPlane.point);
}

void NU_DragPanel::SetOpacity(float alpha) {
    if (auto* widget = target->Get<toolkit::Widget>()) widget->SetAlpha(alpha);
}

void NU_DragSpot::Describe(engine::Schema<NU_DragSpot>& schema) {
    HANDLERS(OnPress, OnDragStart, OnDragOver, OnDragOut, OnDrag, OnDragEnd, OnDrop);
}
REGISTER_COMPONENT(NU_DragSpot);

void NU_DragSpot::OnPress(bool pressed) { core::LogDebug("DragArea : OnPress -> {}", pressed); }
void NU_DragSpot::OnDragStart() { core::LogDebug("DragArea : OnDragStart -> {}", object().name); }
void NU_DragSpot::OnDragOver(engine::Ref<engine::Object> other) {
    core::LogDebug("DragArea : OnDragOver -> {}", other->name);
}
void NU_DragSpot::OnDragOut(engine::Ref<engine::Object> other) {
    core::LogDebug("DragArea : OnDragOut -> {}", other->name);
}
void NU_DragSpot::OnDrag(engine::Vec2 delta) {
    core::LogDebug("DragArea : OnDrag -> ({:.1f}, {:.1f})", delta.x, delta.y);
}
void NU_DragSpot::OnDragEnd() { core::LogDebug("DragArea : OnDragEnd -> {}", object().name); }
void NU_DragSpot::OnDrop(engine::Ref<engine::Object> other) {
    core::LogDebug("DragArea : OnDrop -> {}", other->name);
}
