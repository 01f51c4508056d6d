// Scalar interpolation and angles for the simulation.
#pragma once

#include <cmath>

namespace BattleServer::CMathHelper {

// Plain functions on floats without any state. The two splines and the degree conversions
// calculate in double and narrow only the result, while the rest stay in float.
inline constexpr float E = 2.7182817f;
inline constexpr float Log10E = 0.4342945f;
inline constexpr float Log2E = 1.442695f;
inline constexpr float Pi = 3.1415927f;
inline constexpr float PiOver2 = 1.5707964f;
inline constexpr float PiOver4 = 0.7853982f;
inline constexpr float TwoPi = 6.2831855f;

inline float Max(float a, float b) { return a > b ? a : b; }
inline float Min(float a, float b) { return a < b ? a : b; }
// The upper bound is tested first, so it wins for a value above both bounds if they are swapped.
inline float Clamp(float value, float min, float max) {
    return value > max ? max : value < min ? min : value;
}
inline float Distance(float a, float b) { return std::abs(a - b); }
inline float Lerp(float a, float b, float amount) { return a + (b - a) * amount; }
inline float ToDegrees(float radians) { return static_cast<float>(radians * 57.29577951308232); }
inline float ToRadians(float degrees) { return static_cast<float>(degrees * 0.017453292519943295); }

inline float Barycentric(float a, float b, float c, float amount1, float amount2) {
    return a + (b - a) * amount1 + (c - a) * amount2;
}

// The curve runs from `b` at `t` = 0 to `c` at `t` = 1; `a` and `d` only shape its slope.
inline float CatmullRom(double a, double b, double c, double d, double t) {
    return static_cast<float>(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t * t +
                                     (3 * b - a - 3 * c + d) * t * t * t));
}

inline float Hermite(double a, double tangent1, double b, double tangent2, double t) {
    // Returns the end points exactly, free of rounding.
    if (t == 0 || t == 1) return static_cast<float>(t == 0 ? a : b);
    return static_cast<float>(a + tangent1 * t + (2 * a - 2 * b + tangent2 + tangent1) * t * t * t +
                              (3 * b - 3 * a - 2 * tangent1 - tangent2) * t * t);
}

inline float SmoothStep(float a, float b, float amount) {
    // With zero tangents the curve is flat at both ends: from 0 to 10, an amount of 0.25 gives
    // 1.5625.
    return Hermite(a, 0, b, 0, Clamp(amount, 0, 1));
}

/// Into the range from -pi to pi.
inline float WrapAngle(float angle) {
    // Takes off the nearest multiple of `TwoPi`, not the one below, so 4 becomes about -2.283.
    const float rest = std::remainder(angle, TwoPi);
    return rest <= -3.141593f ? rest + 6.283185f : rest > 3.141593f ? rest - 6.283185f : rest;
}

}  // namespace BattleServer::CMathHelper
