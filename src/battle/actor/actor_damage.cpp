// An actor's attacks, part by part of its projectile, and the damage it takes.
#include <algorithm>

#include "battle/actor/queen.h"
#include "battle/team/team.h"
#include "core/log.h"
#include "data/card/projectile_table.h"
#include "net/common/ex_check.h"

namespace BattleServer {
namespace {

using CommonSvr::CExCheck::AssertXLog;

/// A sphere's attack value: `m_nDmgFrom` percent at its centre and `m_nDmgTo` at its rim.
int AttackAtDistance(const CProjectileUnit& part, int attack, float distance) {
    // The percentage runs in a straight line from rim to centre. With 100 at the centre, 50 at the
    // rim and a radius of 4, a target at distance 1 takes 50 + 3 * 50 / 4 = 87.5 percent, so an
    // attack of 200 gives 175. A radius of 0 would divide by zero and takes the centre's value
    // instead.
    const float radius = part.m_vecColScl.x;
    const auto centre = static_cast<float>(part.m_nDmgFrom);
    const auto rim = static_cast<float>(part.m_nDmgTo);
    const float percent =
        radius == 0 ? centre : rim + (radius - distance) * (centre - rim) / radius;
    return core::Truncate(percent * static_cast<float>(attack) / 100);
}

// The product is formed in 64 bits, since hit points times a percentage could overflow an int. The
// division drops the fraction: 3 percent of 250 is 7.
int PercentOf(int value, int percent) { return static_cast<int>(int64_t{value} * percent / 100); }

}  // namespace

// The record is made before anyone is known to be hit, so a part that misses leaves a strike with
// no targets. The caller adds hits through the returned reference.
PAttackDemage& AddStrike(PArray<PAttackDemage>& strikes, const CProjectileUnit& part,
                         const CVector3& aim) {
    PAttackDemage& strike = strikes.AddNew();
    strike.sProjectileID = part.m_sID;
    strike.vecPos.Set(aim);
    return strike;
}

// Takes the target's hit points as they are now, so damage must be dealt before this call for the
// record to show what is left.
void AddHit(PAttackDemage& strike, const CActor& target, int damage) {
    PAttackTarget& hit = strike.arrAttackTarget.AddNew();
    hit.nUnitIdxTarget = target.m_nUnitIdx;
    hit.nTargetHP = target.m_nCurHP;
    hit.nDemage = damage;
    hit.vecPos.Set(target.m_vecPosition);
}

// Runs one whole attack and sets the wait until the next. A powerless or frozen actor returns
// before anything is cleared, so its earlier records and target stay.
void CActor::CalcDemageProc(CActor& actorRetTarget, const ActorMap& dicTarget) {
    if (m_bPowerless || IsFrozen()) return;
    m_listAttackDemage.clear();
    m_Ability.m_listAttackDemage.clear();
    // Must be set before the parts are fired: `ForEachInArea` compares against it to spare the
    // first target.
    m_nUnitIdxAttackTarget = actorRetTarget.m_nUnitIdx;

    if (m_bUnitSkill) {
        CalcDemageTargetProcSkill(actorRetTarget, dicTarget);
        m_fAttackSpeedCounter = m_refUnit->m_fSkillSpd;
        // Cleared after the skill's parts are fired, because `FirePart` reads the flag to keep the
        // skill from setting off the ability again.
        m_bUnitSkill = false;
    } else {
        CalcDemageTargetProc(actorRetTarget, dicTarget, *m_refUnit->m_Projectile,
                             m_listAttackDemage);
        m_fAttackSpeedCounter = m_fAttackSpeed;
        // This attack was still an ordinary one; the flag makes the next one the ability's.
        if (m_Ability.IsProjectileCount()) m_bUnitSkill = true;
    }
    ChangeState(UNIT_STATE::ATTACK, true);
}

// Without a projectile the skill does no damage, yet `CalcDemageProc` still spends the turn and
// its waiting time on it.
void CActor::CalcDemageTargetProcSkill(CActor& actorRetTarget, const ActorMap& dicTarget) {
    if (const auto projectile = AbilityProjectile()) {
        CalcDemageTargetProc(actorRetTarget, dicTarget, *projectile, m_Ability.m_listAttackDemage);
    }
}

std::shared_ptr<CRefProjectile> CActor::AbilityProjectile() const {
    const CRefAbility& ability = *m_Ability.m_ab;
    auto projectile =
        CSingleton<PVPServer::CTableProjectile>::Instance().GetRefPrjectile(ability.m_strProjName);
    // A table's fault, met again at every attack of the ability.
    static core::RepeatedLine missing(core::LogLevel::Error);
    if (!projectile)
        missing.Write("Ability {} has no projectile \"{}\"", ability.m_nRefID,
                      ability.m_strProjName);
    return projectile;
}

// Fires the parts in turn, each at the target that the one before it left. A part that has not
// landed keeps the target and adds nothing to `hits`; a null from `ChainTarget` drops the
// remaining parts. A suicide unit leaves the field after the loop, when its parts are done.
void CActor::CalcDemageTargetProc(CActor& actorRetTarget, const ActorMap& dicTarget,
                                  const CRefProjectile& RefProjectile,
                                  PArray<PAttackDemage>& listAttackDemage) {
    CActor* target = &actorRetTarget;
    size_t hits = 0;
    for (const auto& [id, part] : RefProjectile.m_dicProjectileUnit) {
        PAttackDemage& strike = AddStrike(listAttackDemage, *part, target->m_vecPosition);
        if (!FirePart(part, *target, dicTarget, strike)) continue;
        hits += strike.arrAttackTarget.size();
        target = ChainTarget(*part, *target, dicTarget, hits);
        if (!target) break;
    }
    if (m_refUnit->m_AttackAction == ATTACK_ACTION::SUICIDE ||
        m_refUnit->m_AttackAction == ATTACK_ACTION::FINAL_SUICIDE) {
        LeaveField(UNIT_SUB_CMD::SUICIDE);
    }
}

/// Calls `on_hit` with each enemy that the part hits, and its distance from the part's centre.
template <typename OnHit>
void CActor::ForEachInArea(const CProjectileUnit& part, const CVector3& origin, const CVector3& aim,
                           const ActorMap& dicTarget, OnHit on_hit) const {
    // The spared enemy is the one the attack began with, not the one the chain has reached since.
    const bool spares_first_target = part.m_Targeting == CProjectileUnit::TARGETING::NEXT;
    for (const auto& [index, enemy] : dicTarget) {
        if (!IsTargetable(*enemy) || (spares_first_target && index == m_nUnitIdxAttackTarget))
            continue;
        const float distance =
            part.IsHitProjectile(origin, aim, enemy->m_vecPosition, enemy->m_refUnit->m_fRadius);
        // A negative distance means a miss; 0 is a hit.
        if (distance >= 0) on_hit(*enemy, distance);
    }
}

/// True when the part has landed, so that the next one may go on to another target.
bool CActor::FirePart(const std::shared_ptr<CProjectileUnit>& part, CActor& target,
                      const ActorMap& dicTarget, PAttackDemage& strike) {
    const int attack = m_refUnit->m_nAtt;
    // A part without hits does no damage. When it is fired at a unit, it is still recorded against
    // the target with 0 damage.
    if (part->m_sHitCount < 1) {
        const bool marks_unit = part->m_FireTo == CProjectileUnit::FIRE_TO::UNIT;
        AssertXLog(marks_unit, "CProjectileUnit.FIRE_TO.UNIT != prj.m_FireTo");
        if (marks_unit) AddHit(strike, target, 0);
        return false;
    }
    // A delayed part is handed to the team with the target's index and present position, and with
    // the attack and its bonuses as they stand at firing. It has not landed, so the chain stays on
    // this target.
    if (m_refUnit->m_fProjectileDelay > 0) {
        m_MyTeam->AddProjectileData({m_refUnit, part, target.m_nUnitIdx, target.m_vecPosition,
                                     GetAttAll(attack),
                                     SecondsFromNow(m_refUnit->m_fProjectileDelay)});
        return false;
    }
    // Asked of the aimed target before any area is looked at, so a true answer stops an area part
    // for the bystanders too.
    if (target.InnerShield()) return false;

    const auto hit = [&](CActor& victim, int attack_value) {
        if (!m_bUnitSkill) m_Ability.AttackTarget(target, dicTarget, *part);
        CalcDemageTarget(attack_value, *part, victim, strike);
    };
    // A part with a width strikes an area, and counts as landed even if nobody was in it. Shapes
    // other than the sphere deal the full attack and ignore `m_nDmgFrom`.
    if (part->m_vecColScl.x != 0) {
        const bool falls_off = part->m_ColType == CProjectileUnit::COL_TYPE::SPHERE;
        ForEachInArea(*part, m_vecPosition, target.m_vecPosition, dicTarget,
                      [&](CActor& victim, float distance) {
                          hit(victim,
                              falls_off ? AttackAtDistance(*part, attack, distance) : attack);
                      });
        return true;
    }
    // An earlier part may have killed the target. For a living one, an attack of 90 at 50 percent
    // gives 45.
    if (target.IsDead()) return false;
    hit(target,
        core::Truncate(static_cast<float>(attack) * (static_cast<float>(part->m_nDmgFrom) / 100)));
    return true;
}

/// Where the next part goes, or null when the attack is over.
CActor* CActor::ChainTarget(const CProjectileUnit& part, CActor& target, const ActorMap& dicTarget,
                            size_t hits_so_far) {
    const auto next_or_same = [&] {
        CActor* next = SearchNextTarget(target, dicTarget);
        return next ? next : &target;
    };
    if (part.m_Targeting == CProjectileUnit::TARGETING::DEAD_NEXT && target.IsDead())
        return next_or_same();
    if (part.m_Targeting != CProjectileUnit::TARGETING::NEXT) return &target;

    switch (part.m_LinkTo) {
        case CProjectileUnit::LINK_TO::NONE: return next_or_same();
        case CProjectileUnit::LINK_TO::OBJECT: {
            // The actor itself moves to the target, so the search and the following parts start
            // from there.
            m_vecPosition = target.m_vecPosition;
            CActor* next = SearchNextTarget(target, dicTarget);
            // A lone survivor is struck twice at most. With three single-target parts and one
            // enemy, the first part makes `hits_so_far` 1 and the enemy is struck again; the
            // second makes it 2, which gives null and ends the attack before the third.
            const bool strikes_lone_target_again = !next && hits_so_far == 1 && !target.IsDead();
            return strikes_lone_target_again ? &target : next;
        }
        default: AssertXLog(false, "else"); return &target;
    }
}

// An explosion around a point instead of an attack on a target. Origin and aim are the same point,
// the damage falls off with distance for any shape, and neither delay nor chaining applies.
// Records are appended to the list as it stands.
void CActor::CalcNoneTargetExplosion(const ActorMap& dicTarget, const CVector3& vecTarget,
                                     const CRefProjectile& RefProjectile,
                                     PArray<PAttackDemage>& listAttackDemage) {
    for (const auto& entry : RefProjectile.m_dicProjectileUnit) {
        const CProjectileUnit& part = *entry.second;
        PAttackDemage& strike = AddStrike(listAttackDemage, part, vecTarget);
        ForEachInArea(part, vecTarget, vecTarget, dicTarget, [&](CActor& victim, float distance) {
            CalcDemageTarget(AttackAtDistance(part, m_refUnit->m_nAtt, distance), part, victim,
                             strike);
        });
    }
    ChangeState(UNIT_STATE::ATTACK, true);
}

void CActor::CalcDemageTarget(int nAtt, const CProjectileUnit& prj, CActor& actorRetTarget,
                              PAttackDemage& strike) {
    // An attack below 1 skips `CalcDemage`, so no bonus can lift it and the minimum of 1 per hit
    // does not apply.
    const int damage =
        nAtt < 1 ? 0 : actorRetTarget.CalcDemage(GetAttAll(nAtt), prj.m_sHitCount, *m_refUnit);
    AddHit(strike, actorRetTarget, damage);
    // The kill is counted here, once the damage is dealt. When the count sets off the strike at
    // the Queen, the next attack becomes a skill attack with her as its target.
    if (actorRetTarget.IsDead() &&
        m_Ability.IncreaseKillCount() == ABILITY_EFFECT_ID::ATTACK_QEEUN) {
        m_bUnitSkill = true;
        m_nUnitIdxAttackTarget = m_MyTeam->GetTargetQueen().m_nUnitIdx;
    }
}

// Bonuses are added after the part's own percentage, so a weak part gets them in full. For 100
// with flat bonuses of 10, 30 and 5.9, the sum is 145; a factor of 1.5 then makes it 217.
int CActor::GetAttAll(int nAtt) {
    int attack = nAtt + m_nAddSkillEffectAtt + m_Ability.GetAtt() + m_nAddUnitSpecialAtt +
                 core::Truncate(m_AddSkillUnitAtt.GetNumberValue());
    m_AddSkillUnitAtt.GetPercentValue(attack);
    return attack;
}

// A negative defence adds a tenth of itself to the damage, and cannot be pierced.
int CActor::EffectiveDefense(int pierce) const {
    int defense =
        m_nDef + m_nAddSkillEffectDef + core::Truncate(m_AddSkillUnitDef.GetNumberValue());
    m_AddSkillUnitDef.GetPercentValue(defense);
    // With a defence of 30, a pierce of 10 leaves 20 and a pierce of 50 leaves 0. A defence of -25
    // gives -2, which the caller subtracts and so adds 2 to the damage.
    return defense >= 1 ? std::max(defense - pierce, 0) : defense / 10;
}

int CActor::CalcDemage(int nDemage, int nCount, const CRefUnit& attRefUnit) {
    if (m_EnergyShield.m_bEnable || m_MyTeam->m_Skill.m_SkillEnergyShield.IsValidate(m_vecPosition))
        return 0;

    // At least 1 per hit gets through. An attack of 50 against 20 effective defence with 3 hits
    // gives 90; an attack of 5 gives 3.
    int damage = std::max(nDemage - EffectiveDefense(attRefUnit.m_nPierce), 1) * nCount;
    // These shares of the victim's hit points ignore defence and are added once, not per hit. The
    // current hit points are read before this blow is taken off.
    if (m_refUnit->m_UnitType == UNIT_TYPE::UNIT) {
        damage += PercentOf(m_nCurHP, attRefUnit.m_nAddAttHP) +
                  PercentOf(m_nMaxHP, attRefUnit.m_nAddAttMaxHP);
    }
    // A deadly blow leaves this kind of unit at 1 hit point, so it is not dead and does not enter
    // DIE here. `m_bDieAction` tells its own state methods to carry out the last act.
    if (m_refUnit->m_AttackAction == ATTACK_ACTION::FINAL_SUICIDE && damage >= m_nCurHP) {
        damage = m_nCurHP - 1;
        m_bDieAction = true;
    }
    m_nCurHP = std::max(m_nCurHP - damage, 0);
    if (IsDead()) ChangeState(UNIT_STATE::DIE, true);
    // The result may exceed what the victim had: 100 damage against 40 hit points returns 100 and
    // leaves 0.
    return damage;
}

}  // namespace BattleServer
