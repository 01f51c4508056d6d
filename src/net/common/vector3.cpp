/*
 * Turns vectors on the ground plane, measures headings and distances there, and prints vectors as
 * text. Both public rotations share one helper and differ in sense and in how they convert
 * degrees.
 */
#include "net/common/vector3.h"

#include "core/format.h"

namespace BattleServer {
namespace {

CVector3 Turned(CVector3 v, double radians) {
    const auto cos = static_cast<float>(std::cos(radians));
    const auto sin = static_cast<float>(std::sin(radians));
    return {v.x * cos - v.z * sin, 0, v.x * sin + v.z * cos};
}

bool IsBetween(float value, float a, float b) {
    return value >= CMathHelper::Min(a, b) && value <= CMathHelper::Max(a, b);
}

}  // namespace

CVector3 CVector3::RotateY(CVector3 vec, float degreeY) {
    return Turned(vec, CMathHelper::ToRadians(-degreeY));
}

std::string CVector3::ToString() const {
    return "{x:" + core::ToString(x) + " y:" + core::ToString(y) + " z:" + core::ToString(z) + "}";
}

CVector3 CMathEtc::Calc2DRotate(float fAngle, CVector3 vec) {
    return Turned(vec, Deg2Rad * fAngle);
}

float CMathEtc::Calc2DAngle(CVector3 from, CVector3 to) {
    const float dx = to.x - from.x, dz = to.z - from.z;
    if (dx == 0) return dz > 0 ? 90.f : dz < 0 ? 270.f : 0.f;
    // The arctangent covers only -90 to 90, so the signs of dx and dz restore the quadrant: for dx
    // = -1 and dz = -1 it gives 45, and 180 more makes 225.
    const auto angle = static_cast<float>(std::atan(static_cast<double>(dz / dx)) * Rad2Deg);
    return dx < 0 ? angle + 180 : dz < 0 ? angle + 360 : angle;
}

float CMathEtc::ShortestDistancePoint2Line(CVector3 from, CVector3 to, CVector3 point) {
    const CVector3 direction = CVector3::Normalize(to - from);
    const CVector3 foot = from + direction * CVector3::Dot(point - from, direction);
    // Coinciding ends make the direction NaN, which fails both tests, so the result is -1 then
    // too.
    if (!IsBetween(foot.x, from.x, to.x) || !IsBetween(foot.z, from.z, to.z)) return -1;
    return Distance2D(point, foot);
}

}  // namespace BattleServer
