// How an actor chooses whom to attack or chase. Of two equally near enemies the older one wins.
#include <limits>

#include "battle/actor/actor.h"
#include "battle/team/team.h"

namespace BattleServer {
namespace {

constexpr float kFarthest = std::numeric_limits<float>::max();

}  // namespace

// Finds the nearest enemy and, unless `bOnlySearch` is set, attacks it at once, so the returned
// target may already be dead. A unit that must still transform begins its siege instead, even when
// only searching.
CActor* CActor::SearchAttackTarget(const ActorMap& dicTarget, bool bOnlySearch) {
    const bool must_transform = m_refUnit->m_fTransformDelayS > 0 && !m_bSiege;
    const float range = must_transform ? m_refUnit->m_fRangeTransform : m_refUnit->m_fRangeMax;
    CActor* nearest = nullptr;
    float nearest_distance = kFarthest;
    for (const auto& [index, enemy] : dicTarget) {
        if (!IsOpenToAttack(*enemy)) continue;
        ValidDistTarget(*enemy, range, nearest, nearest_distance);
        // Any enemy within the transform range is enough to begin the siege, so the first one
        // found ends the search.
        if (nearest && must_transform) {
            ExecuteSiege();
            return nearest;
        }
    }
    if (nearest && !bOnlySearch) CalcDemageProc(*nearest, dicTarget);
    return nearest;
}

// Sight is the starting bound, so an enemy exactly at its edge is not chased. One at or inside the
// minimum range is passed over as well.
CActor* CActor::SearchChaseTarget(const ActorMap& dicTarget) const {
    CActor* nearest = nullptr;
    float nearest_distance = m_fSight;
    for (const auto& [index, enemy] : dicTarget) {
        if (!CanReachLayerOf(*enemy) || enemy->IsHiddenByCloak()) continue;
        const float distance = EdgeDistance(*enemy);
        if (distance < nearest_distance && distance > m_refUnit->m_fRangeMin &&
            !IsHiddenBySmoke(*enemy)) {
            nearest = enemy.get();
            nearest_distance = distance;
        }
    }
    return nearest;
}

CActor* CActor::SearchChaseTargetExcute(const ActorMap& dicTarget) {
    CActor* target = SearchChaseTarget(dicTarget);
    if (target) ExecuteChaseMove(*target);
    return target;
}

// Leaves out the given target and units still being created. The result is null when no other
// enemy is in range, and `ChainTarget` decides what that means.
CActor* CActor::SearchNextTarget(const CActor& actorRetTarget, const ActorMap& dicTarget) const {
    CActor* nearest = nullptr;
    float nearest_distance = kFarthest;
    for (const auto& [index, enemy] : dicTarget) {
        if (enemy.get() == &actorRetTarget || enemy->m_State == UNIT_STATE::CREATE) continue;
        if (IsTargetable(*enemy))
            ValidDistTarget(*enemy, m_refUnit->m_fRangeMax, nearest, nearest_distance);
    }
    return nearest;
}

CActor* CActor::FindTargetable(const ActorMap& dicTarget, int unit_index) const {
    const auto* found = dicTarget.Find(unit_index);
    return found && IsTargetable(**found) ? found->get() : nullptr;
}

// Rules out a unit that is dying or, with `m_bDieAction` set, about to perform its last act. A
// unit still being created is spared if its row makes it invincible meanwhile.
bool CActor::IsOpenToAttack(const CActor& target) const {
    if (!IsTargetable(target) || target.m_State == UNIT_STATE::DIE || target.m_bDieAction)
        return false;
    if (target.m_State == UNIT_STATE::CREATE && target.m_refUnit->m_bSpawnInvincibility)
        return false;
    return !IsHiddenBySmoke(target);
}

// Unlike the search for a new target, this includes the maximum range itself.
bool CActor::CanKeepAttacking(const CActor& target) const {
    // The ability's strike at the Queen ignores range and smoke. `m_ab` is tested first because an
    // actor may have no ability.
    const bool strikes_queen_from_afar =
        m_bUnitSkill && m_Ability.m_ab &&
        m_Ability.m_ab->m_AbilityEffectID == ABILITY_EFFECT_ID::ATTACK_QEEUN;
    if (strikes_queen_from_afar) return true;
    const float distance = EdgeDistance(target);
    return m_refUnit->m_fRangeMin <= distance && distance <= m_refUnit->m_fRangeMax &&
           !IsHiddenBySmoke(target);
}

// A detected target is seen through the smoke.
bool CActor::IsHiddenBySmoke(const CActor& target) const {
    return !target.IsDetected() &&
           m_MyTeam->m_Skill.m_SkillSmokeBomb.IsValidate(target.m_vecPosition);
}

// Keeps the best candidate so far in the two reference parameters, which the caller carries from
// enemy to enemy. With a range of 2 to 5, a distance of 2 counts and 5 does not. At equal
// distances the strict comparison keeps the earlier enemy.
void CActor::ValidDistTarget(CActor& actorTarget, float fRangeMax, CActor*& actorDisMinTarget,
                             float& fDistMin) const {
    const float distance = EdgeDistance(actorTarget);
    if (distance < fRangeMax && distance >= m_refUnit->m_fRangeMin && distance < fDistMin) {
        actorDisMinTarget = &actorTarget;
        fDistMin = distance;
    }
}

// Tests the maximum range alone; the minimum range and the target's state are left to the caller.
bool CActor::ValidDistTarget(const CActor& actorTarget) const {
    return EdgeDistance(actorTarget) < m_refUnit->m_fRangeMax;
}

}  // namespace BattleServer
