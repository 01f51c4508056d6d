// How a dragged thing gathers speed and coasts to a stop.
#pragma once

#include <cmath>

#include "core/numeric.h"
#include "engine/math/math.h"

namespace coasting {

/// Slower than this counts as standing still.
inline constexpr float kStill = 0.0001f;
/// Thousandths of the speed that are lost in each millisecond.
inline constexpr float kFriction = 9;

/// The momentum after a drag step, of which `percent` feeds it.
inline float Gather(float momentum, float step, float percent) {
    return engine::Lerp(momentum, momentum + step * percent * 0.01f, 0.67f);
}

/// Slows `velocity`, and returns the distance covered meanwhile.
inline float SpringDampen(float& velocity, float strength, float deltaTime) {
    constexpr float kStepsPerMillisecond = 0.06f;
    const float per_millisecond = 1 - strength * 0.001f;
    const float total = std::pow(per_millisecond, core::Round(std::min(deltaTime, 1.f) * 1000));
    const float offset = velocity * (total - 1) / std::log(per_millisecond) * kStepsPerMillisecond;
    velocity *= total;
    return offset;
}

}  // namespace coasting
