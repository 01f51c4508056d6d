// Whether a part of a projectile hits an enemy, and how far from its centre.
#include "data/card/projectile_table.h"

namespace BattleServer {
namespace {

constexpr float kMiss = -1;

}  // namespace

float CProjectileUnit::IsHitProjectile(const CVector3& vecMyPosition,
                                       const CVector3& vecStartProjectile,
                                       const CVector3& vecEnemyTarget, float fEnemySize) const {
    if (m_ColType != COL_TYPE::BOX)
        return IsDist(vecStartProjectile, vecEnemyTarget, m_vecColScl.x, fEnemySize);
    // This turn points the box's own z axis from the attacker at the aim point.
    const float turn = 90 - CMathEtc::Calc2DAngle(vecMyPosition, vecStartProjectile);
    return IsHitProjectileBox(vecMyPosition, turn, vecEnemyTarget, vecStartProjectile);
}

float CProjectileUnit::IsHitProjectileBox(const CVector3& _myPos, float _myRotY,
                                          const CVector3& _enemyPos,
                                          const CVector3& vecStartProjectile) const {
    CVector3 far_end = box_To;
    if (m_ColStretch == COL_STRETCH::STRETCH) {
        // Half a width past the aim point, so that rounding cannot drop the target itself.
        far_end.z = CMathEtc::Distance2D(_myPos, vecStartProjectile) + box_HalfWidth;
    }
    const float distance = CMathEtc::ShortestDistancePoint2Line(
        _myPos + CVector3::RotateY(box_From, _myRotY), _myPos + CVector3::RotateY(far_end, _myRotY),
        _enemyPos);
    return distance >= 0 && distance <= box_HalfWidth ? distance : kMiss;
}

float CProjectileUnit::IsDist(const CVector3& vecPosition, const CVector3& vecTarget,
                              float fValidDist, float fEnemySize) {
    const float distance = CMathEtc::Distance2D(vecPosition, vecTarget);
    return distance < fEnemySize * 0.5f + fValidDist ? distance : kMiss;
}

}  // namespace BattleServer
