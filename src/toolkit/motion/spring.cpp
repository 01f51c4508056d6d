/*
 * Eases a value or an object towards a goal by a fixed share of the remaining way per millisecond;
 * the component does so each update, snaps to its target once near, and disables itself.
 */
#include "toolkit/motion/spring.h"

#include "engine/objects/time.h"
#include "engine/templates/schema.h"

namespace toolkit {
namespace {

constexpr float kMillisecond = 0.001f;
/// In local units.
constexpr float kArrival = 0.1f;

// Strength 10 covers 1% a millisecond, so a frame of 17 ms covers 1 - 0.99^17, about 0.16. A frame
// longer than 1 s counts as 1 s.
float CoveredShare(float strength, float delta_time) {
    const float milliseconds = core::Round(std::min(delta_time, 1.0f) / kMillisecond);
    return 1 - std::pow(1 - engine::Clamp01(strength * kMillisecond), milliseconds);
}

}  // namespace

float SpringLerp(float from, float to, float strength, float delta_time) {
    return engine::Lerp(from, to, CoveredShare(strength, delta_time));
}

Vec3 SpringLerp(Vec3 from, Vec3 to, float strength, float delta_time) {
    return engine::Lerp(from, to, CoveredShare(strength, delta_time));
}

void SpringPosition::Describe(Schema<SpringPosition>& schema) {
    FIELDS(target, strength, on_finished);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(SpringPosition, "spring_position");

SpringPosition& SpringPosition::Begin(Object& object, Vec3 target, float strength) {
    SpringPosition& spring = object.GetOrAdd<SpringPosition>();
    spring.target = target;
    spring.strength = strength;
    // The callback of an earlier move must not fire for this one.
    spring.on_finished = {};
    spring.SetEnabled(true);
    return spring;
}

void SpringPosition::Update() {
    const Vec3 position =
        SpringLerp(object().LocalPosition(), target, strength, engine::Time::UnscaledDelta());
    const bool arrived = glm::distance(position, target) <= kArrival;
    object().SetLocalPosition(arrived ? target : position);
    if (!arrived) return;
    // Disabled before the callback, which may call Begin for a further move.
    SetEnabled(false);
    on_finished();
}

}  // namespace toolkit
