// Vectors, rotations and interpolation. y is up, +z is forward, +x is right, angles are degrees,
// and a positive pitch looks down. Zero vectors and zero time steps never give NaN.
#pragma once

#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Quat kNoRotation{1, 0, 0, 0};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

/// Components run from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Rgb(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.f, (rgb >> 8 & 0xFF) / 255.f, (rgb & 0xFF) / 255.f, alpha};
    }
    /// "RRGGBB" or "RRGGBBAA", with or without "#".
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }
    friend Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }
/// `t` is clamped to 0..1.
template <typename T>
T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the two, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
/// `value` wrapped into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float max_distance);
float AngleBetween(Vec3 a, Vec3 b);

/// Roll about z first, then pitch about x, then yaw about y.
Quat Euler(Vec3 degrees);
/// Each from 0 to 360.
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

inline constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();
/// One step of a critically damped spring that never passes its target.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float max_speed,
                float delta_time);
float SmoothDamp(float current, float target, float& velocity, float smooth_time, float max_speed,
                 float delta_time);

/// From 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace engine
