/*
 * Wraps the time since enabling into 0 to 1 and feeds it through the curve.
 */
#include "ui/widgets/position_loop.h"

#include "engine/templates/schema.h"

void NU_TweenPosition::Describe(engine::Schema<NU_TweenPosition>& schema) {
    FIELDS(to, duration, acPos);
}
REGISTER_COMPONENT(NU_TweenPosition);

void NU_TweenPosition::LateUpdate() {
    const float progress =
        engine::Clamp01(std::fmod(engine::Time::Unscaled() - startTime, duration) / duration);
    const engine::Vec3 goalPos = initPos + engine::Vec3(to.x, to.y, 0);
    object().SetLocalPosition(engine::Lerp(initPos, goalPos, acPos.Evaluate(progress)));
}
