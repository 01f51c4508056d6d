// The simulation's vector. The ground is the x-z plane and y is height.
#pragma once

#include <string>

#include "core/numeric.h"
#include "net/common/math_helper.h"

namespace BattleServer {

struct CVector3 {
    float x = 0, y = 0, z = 0;

    constexpr CVector3() = default;
    constexpr CVector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr explicit CVector3(float value) : x(value), y(value), z(value) {}

    /// `Forward` is -z.
    static const CVector3 Zero, One, UnitX, UnitY, UnitZ, Right, Left, Up, Down, Forward, Backward;

    using V = CVector3;
    friend V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend V operator-(V a) { return {-a.x, -a.y, -a.z}; }
    friend V operator*(V a, V b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    friend V operator*(V a, float scale) { return a * V(scale); }
    friend V operator*(float scale, V a) { return a * scale; }
    friend V operator/(V a, V b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
    friend V operator/(V a, float divider) { return a * (1 / divider); }
    bool operator==(const V&) const = default;

    static V Add(V a, V b) { return a + b; }
    static V Subtract(V a, V b) { return a - b; }
    static V Negate(V a) { return -a; }
    static V Multiply(V a, auto b) { return a * b; }
    static V Divide(V a, auto b) { return a / b; }
    static float Dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static V Cross(V a, V b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static V Reflect(V vector, V normal) { return vector - normal * (2 * Dot(vector, normal)); }
    static float Distance(V a, V b) { return (a - b).Length(); }
    static float DistanceSquared(V a, V b) { return (a - b).LengthSquared(); }

    float LengthSquared() const { return Dot(*this, *this); }
    float Length() const { return std::sqrt(LengthSquared()); }
    /// A zero vector gives non-finite components.
    static V Normalize(V v) { return v / v.Length(); }
    void Normalize() { *this = Normalize(*this); }

    static V Max(V a, V b) { return Each(CMathHelper::Max, a, b); }
    static V Min(V a, V b) { return Each(CMathHelper::Min, a, b); }
    static V Clamp(V value, V min, V max) { return Each(CMathHelper::Clamp, value, min, max); }
    static V Lerp(V a, V b, float t) { return Each(CMathHelper::Lerp, a, b, V(t)); }
    static V SmoothStep(V a, V b, float t) { return Each(CMathHelper::SmoothStep, a, b, V(t)); }
    static V Hermite(V a, V t1, V b, V t2, float t) {
        return Each(CMathHelper::Hermite, a, t1, b, t2, V(t));
    }
    static V CatmullRom(V a, V b, V c, V d, float t) {
        return Each(CMathHelper::CatmullRom, a, b, c, d, V(t));
    }
    static V Barycentric(V a, V b, V c, float t1, float t2) {
        return Each(CMathHelper::Barycentric, a, b, c, V(t1), V(t2));
    }

    /// Turns from +z towards +x, and drops y.
    static V RotateY(V vec, float degreeY);

    bool Equals(V other) const { return *this == other; }
    int GetHashCode() const { return core::Truncate(x + y + z); }
    std::string ToString() const;

private:
    template <typename Function, typename... Vectors>
    static V Each(Function function, Vectors... v) {
        return {function(v.x...), function(v.y...), function(v.z...)};
    }
};

inline constexpr CVector3 CVector3::Zero{}, CVector3::One{1}, CVector3::UnitX{1, 0, 0},
    CVector3::UnitY{0, 1, 0}, CVector3::UnitZ{0, 0, 1},
    CVector3::Right = UnitX, CVector3::Left{-1, 0, 0}, CVector3::Up = UnitY,
    CVector3::Down{0, -1, 0}, CVector3::Forward{0, 0, -1}, CVector3::Backward = UnitZ;

/// Geometry on the ground plane. Angles are in degrees and grow from +x towards +z.
namespace CMathEtc {

// Battles depend on these short values; they are not those of `CMathHelper`.
inline constexpr float PI = 3.14159f;
inline constexpr float Deg2Rad = 0.0174533f;
inline constexpr float Rad2Deg = 57.2958f;

inline float Distance2D(CVector3 a, CVector3 b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}
CVector3 Calc2DRotate(float fAngle, CVector3 vec);
/// The heading of `to` seen from `from`, from 0 to 360; 0 when they coincide.
float Calc2DAngle(CVector3 from, CVector3 to);
/// -1 when the foot of the perpendicular is not on the segment.
float ShortestDistancePoint2Line(CVector3 from, CVector3 to, CVector3 point);

}  // namespace CMathEtc
}  // namespace BattleServer
