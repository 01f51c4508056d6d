/*
 * Implements the colour, angle, vector and rotation helpers, which keep no state between calls.
 * Many build on two of them: `Repeat` wraps angles and times, and `Normalized` turns a vector too
 * short to have a direction into zero, which its callers test for. `SmoothDamp` keeps its motion
 * in the caller's `velocity`, so the same variable has to be passed at each step.
 */
#include "engine/math/math.h"

#include <glm/gtc/noise.hpp>

#include "core/bytes.h"

namespace engine {
namespace {

constexpr float kTinyLength = 1e-5f;

}  // namespace

std::optional<Color> Color::Parse(std::string_view hex) {
    const auto bytes = core::FromHex(hex.substr(hex.starts_with('#') ? 1 : 0));
    if (!bytes || bytes->size() < 3 || bytes->size() > 4) return std::nullopt;
    // A missing fourth byte reads as 1, so six digits give an opaque colour.
    const auto part = [&](size_t i) { return i < bytes->size() ? (*bytes)[i] / 255.f : 1.f; };
    return Color{part(0), part(1), part(2), part(3)};
}

Color Lerp(Color from, Color to, float t) {
    const Vec4 mixed = Lerp(from.ToVec4(), to.ToVec4(), t);
    return {mixed.r, mixed.g, mixed.b, mixed.a};
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

// Rounding down, not towards zero, brings negative values into range: -30 in 360 gives -30 + 360 =
// 330. The clamp catches rounding errors at the ends, and `length` itself can be returned.
float Repeat(float value, float length) {
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

// Wraps over a there-and-back trip of twice the length, then folds it: 1.25 with length 1 gives 1
// - |1.25 - 1| = 0.75.
float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2 * length) - length);
}

// From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which becomes
// -20. A half turn comes out as +180.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vec3(0);
}

Vec2 Normalized(Vec2 v) { return Normalized(Vec3(v, 0)); }

// Returning `to` itself within reach makes arrival exact, so callers can compare with ==. It also
// keeps an infinite distance out of the multiplication.
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance) {
    return glm::distance(from, to) <= max_distance ? to
                                                   : from + Normalized(to - from) * max_distance;
}

// Using atan2 spares normalizing the vectors and stays accurate near 0 and 180, where acos would
// not.
float AngleBetween(Vec3 a, Vec3 b) {
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) *
           AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // `axes[2]` is where forward ends up, and this is its horizontal length, the cosine of the
    // pitch. It is not negative, so pitch stays within 90 degrees of level.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z),
                 std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, yaw and roll are the same turn; it all counts as yaw.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    const auto wrapped = [](float angle) {
        const float degrees = Repeat(glm::degrees(angle), 360);
        // A tiny negative angle from rounding would wrap to almost 360; -0.0004 is reported as 0
        // instead.
        return degrees > 359.9995f ? 0 : degrees;
    };
    return {wrapped(radians.x), wrapped(radians.y), wrapped(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return kNoRotation;
    // `up` is only a hint: the true up is rebuilt below from forward and right. If it is parallel
    // to `forward` the product vanishes, and a substitute is chosen.
    Vec3 right = Normalized(glm::cross(up, forward));
    if (right == Vec3(0))
        right = std::abs(forward.x) < 0.9f ? Normalized(kRight - forward * forward.x)
                                           : glm::cross(kUp, forward);
    return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float max_speed,
                float delta_time) {
    if (delta_time <= 0) return current;
    if (smooth_time < delta_time) {
        // The spring below would cover only `smooth_time`'s worth of the way in the whole step.
        const Vec3 next = MoveTowards(current, target, max_speed * delta_time);
        velocity = next == target ? Vec3(0) : (next - current) / delta_time;
        return next;
    }
    const float omega = 2 / smooth_time;
    const float x = omega * delta_time;
    // Approximates exp(-x) without calling it: x = 0.4 gives 1 / 1.4918 = 0.670.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);

    // Limits speed by pulling the target in to what `max_speed` covers in `smooth_time`. The
    // overshoot test below still uses the real target.
    const Vec3 reachable = MoveTowards(current, target, max_speed * smooth_time);
    const Vec3 change = current - reachable;
    const Vec3 push = (velocity + omega * change) * delta_time;
    velocity = (velocity - omega * push) * decay;
    const Vec3 next = reachable + (change + push) * decay;
    // Past the target, `next - target` points the same way as the journey and the product is
    // positive. The step then ends on the target with no velocity left to carry it on.
    if (glm::dot(target - current, next - target) <= 0) return next;
    velocity = Vec3(0);
    return target;
}

float SmoothDamp(float current, float target, float& velocity, float smooth_time, float max_speed,
                 float delta_time) {
    Vec3 along_x(velocity, 0, 0);
    const float next = SmoothDamp(Vec3(current, 0, 0), Vec3(target, 0, 0), along_x, smooth_time,
                                  max_speed, delta_time)
                           .x;
    velocity = along_x.x;
    return next;
}

// The noise swings around 0, so it is halved and shifted to centre on 0.5; the clamp trims what
// exceeds the range.
float PerlinNoise(float x, float y) { return Clamp01(glm::perlin(Vec2(x, y)) * 0.5f + 0.5f); }

}  // namespace engine
