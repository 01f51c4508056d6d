/*
 * Samples keyed curves and colour gradients: a binary search finds the keys around a time, and the
 * result is blended from that pair. A curve first folds a time outside its keys back into their
 * range if its wrap mode asks for it.
 */
#include "engine/math/curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time, length = keys.back().time - start;
    const Wrap wrap = time < start ? before : time > start + length ? after : Wrap::Clamp;
    if (wrap == Wrap::Loop) time = start + Repeat(time - start, length);
    if (wrap == Wrap::PingPong) time = start + PingPong(time - start, length);

    // This is the first key later than `time`, so the last of several keys at one time counts, and
    // `span` below stays above zero.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->value;
    const Key& from = to[-1];
    if (to == keys.end() || std::isinf(from.out_tangent) || std::isinf(to->in_tangent))
        return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span, rest = 1 - t;
    // With both slopes 0, values 0 and 1 and t = 0.25, this gives 0.0625 * 2.5 = 0.156, a slow
    // start.
    return rest * rest * ((1 + 2 * t) * from.value + t * span * from.out_tangent) +
           t * t * ((3 - 2 * t) * to->value - rest * span * to->in_tangent);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return {};
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin()) return to->color;
    if (to == keys.end()) return keys.back().color;
    return Lerp(to[-1].color, to->color, InverseLerp(to[-1].time, to->time, time));
}

}  // namespace engine
