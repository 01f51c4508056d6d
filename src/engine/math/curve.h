// Values and colours that change over time.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Cubic segments between keys, which are in order of time.
struct Curve {
    enum class Wrap { Clamp, Loop, PingPong };
    struct Key {
        float time = 0, value = 0;
        /// Slopes. An infinite one holds the earlier key's value until the next key.
        float in_tangent = 0, out_tangent = 0;
    };

    std::vector<Key> keys;
    Wrap before = Wrap::Clamp, after = Wrap::Clamp;

    static Curve Linear(float from = 0, float to = 1) {
        return {{{0, from, to - from, to - from}, {1, to, to - from, to - from}}};
    }
    static Curve EaseInOut(float from = 0, float to = 1) { return {{{0, from}, {1, to}}}; }

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys;

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
