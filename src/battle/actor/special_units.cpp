/*
 * Gives individual units their own reactions to the states of the common actor: what they do on
 * creation, while moving, chasing, dashing, attacking or dying. The handlers act through the
 * shared search, attack and explosion methods and choose the next state themselves.
 * `SearchAttackTarget` may strike during the search, so some handlers look at the returned target
 * to see whether it was killed. Units that blow up record the explosion first and then leave the
 * field.
 */
#include "battle/actor/special_units.h"

#include <algorithm>

#include "battle/actor/first_part.h"
#include "battle/room/battle_time.h"
#include "battle/session/card.h"
#include "battle/team/team.h"

namespace BattleServer {
namespace {

constexpr int kBansheeAttackPerKill = 30;
constexpr const char* kKentaStrike = "P_Kenta_SA";

}  // namespace

void CBanshee::OnCreateAfter(const ActorMap& dicTarget) {
    if (!Dive(dicTarget)) ExecuteMove();
}

void CBanshee::OnMove(const ActorMap& dicTarget) {
    MoveForward();
    Dive(dicTarget);
}

// The last dive's target and records are dropped first, even while frozen. With another dive
// earned, it waits for the attack counter and then dives again; if nobody is in range by then, it
// vanishes.
void CBanshee::OnAttack(const ActorMap& dicTarget) {
    m_nUnitIdxAttackTarget = -1;
    m_listAttackDemage.clear();
    if (IsFrozen()) return;
    if (!m_bNextTarget || (CountDown(m_fAttackSpeedCounter) && !Dive(dicTarget))) Vanish();
}

/// False when no enemy is in range.
bool CBanshee::Dive(const ActorMap& dicTarget) {
    const CActor* target = SearchAttackTarget(dicTarget, false);
    if (!target) return false;
    // The search has already struck, so a dead target here means that this dive killed it. A kill
    // earns another dive; a survivor ends the unit.
    SetNextTarget(*target, target->IsDead());
    if (!m_bNextTarget) Vanish();
    return true;
}

void CBanshee::SetNextTarget(const CActor& target, bool b) {
    // The bonus adds up: after two kills the third dive has 60 more attack.
    if (b) m_nAddUnitSpecialAtt += kBansheeAttackPerKill;
    m_bNextTarget = b;
    const CVector3 way = target.m_vecPosition - m_vecPosition;
    // On the very same spot there is no direction to normalize, so the position stays.
    if (way.LengthSquared() == 0) return;
    // Stops half a radius short of the target's centre. Coming from x = 0 to a target of radius 2
    // at x = 10, it ends at x = 9.
    m_vecPosition =
        target.m_vecPosition - CVector3::Normalize(way) * (target.m_refUnit->m_fRadius * 0.5f);
}

// Clients ignore death records: only an attack record takes it off their field.
void CBanshee::Vanish() {
    m_bNextTarget = false;
    LeaveField(UNIT_SUB_CMD::DISAPPEAR);
    ChangeState(UNIT_STATE::ATTACK, true);
}

void CBBomb::OnMove(const ActorMap& dicTarget) {
    MoveForward();
    // `CalcDemage` sets this flag when a blow would have killed the unit, and the explosion
    // follows on its next move or chase.
    if (m_bDieAction) {
        Explode(dicTarget);
    } else {
        SearchChaseTargetExcute(dicTarget);
    }
}

// A dying bomb skips the chase and explodes where it is. Otherwise it goes back to moving if its
// target is gone, and explodes once the target is in range.
void CBBomb::OnChase(const ActorMap& dicTarget) {
    if (!m_bDieAction) {
        const auto target = dicTarget.Get(m_nUnitIdxChaseTarget);
        if (!target) {
            ExecuteMove();
            return;
        }
        ChaseMove(*target);
        if (!ValidDistTarget(*target)) return;
        // The explosion is centred on the unit's own position, so it first jumps onto the target.
        m_vecPosition = target->m_vecPosition;
    }
    Explode(dicTarget);
}

void CBBomb::Explode(const ActorMap& dicTarget) {
    CalcNoneTargetExplosion(dicTarget, m_vecPosition, *m_refUnit->m_Projectile, m_listAttackDemage);
    LeaveField(UNIT_SUB_CMD::SUICIDE);
}

void CDecapede::OnDash(const ActorMap&) {
    if (DashMove()) ExecuteMove();
}

void CRedMine::OnDash(const ActorMap&) {
    if (DashMove()) ExecuteSiege();
}

// The mine waits out its transform delay, then cloaks and begins to search.
void CRedMine::OnSiege(const ActorMap&) {
    if (!CountDown(m_fTransformDelaySCounter)) return;
    m_bCloaking = true;
    AddStatEffectAni(UNIT_STAT_TYPE::INVISIBLE);
    ChangeState(UNIT_STATE::SEARCH, false);
}

void CRedMine::OnSearch(const ActorMap& dicTarget) {
    // Searching without attacking: the enemy found is just the trigger, and the explosion then
    // strikes whoever is in its area.
    if (!SearchAttackTarget(dicTarget, true)) return;
    CalcNoneTargetExplosion(dicTarget, m_vecPosition, *m_refUnit->m_Projectile, m_listAttackDemage);
    LeaveField(UNIT_SUB_CMD::SUICIDE);
    AddStatEffectAni(UNIT_STAT_TYPE::VISIBLE);
}

void CHacker::OnCreateAfter(const ActorMap& dicTarget) {
    const auto shot = RequireFirstPart(m_refUnit->m_Projectile.get());
    if (!shot) return;
    // Every Hacker's shot does its full attack. Other rooms share the row, so it is written once.
    if (shot->m_nDmgFrom != 100) shot->m_nDmgFrom = 100;
    if (!StrikeNearest(dicTarget) && !SearchChaseTargetExcute(dicTarget)) ExecuteMove();
}

void CHacker::OnMove(const ActorMap& dicTarget) {
    MoveForward();
    if (!StrikeNearest(dicTarget)) SearchChaseTargetExcute(dicTarget);
}

void CHacker::OnChase(const ActorMap& dicTarget) {
    const CActor* target = FindTargetable(dicTarget, m_nUnitIdxChaseTarget);
    if (!target) {
        ExecuteMove();
        return;
    }
    ChaseMove(*target);
    StrikeNearest(dicTarget);
}

// A noted kill comes before any new attack. Otherwise, once the counter has run out, it stays with
// its target while that is in range, turns to the nearest enemy if not, and moves on when there is
// none.
void CHacker::OnAttack(const ActorMap& dicTarget) {
    if (m_actorHackedTarget) {
        MindControl();
        return;
    }
    if (!CountDown(m_fAttackSpeedCounter)) return;
    CActor* target = FindTargetable(dicTarget, m_nUnitIdxAttackTarget);
    if (target && GroundDistance(*target) <= m_refUnit->m_fRangeMax && !IsHiddenBySmoke(*target)) {
        CalcDemageProc(*target, dicTarget);
        // Must follow the attack, since it looks at whether the target is dead now.
        NoteIfKilled(*target);
    } else if (!StrikeNearest(dicTarget)) {
        ExecuteMove();
    }
}

/// False when no enemy is in range.
bool CHacker::StrikeNearest(const ActorMap& dicTarget) {
    const CActor* target = SearchAttackTarget(dicTarget, false);
    // `SearchAttackTarget` has already attacked, so a kill can be noted at once.
    if (target) NoteIfKilled(*target);
    return target != nullptr;
}

// A fallen Queen ends the battle and is not raised.
void CHacker::NoteIfKilled(const CActor& target) {
    if (target.IsDead() && !target.IsQueen()) m_actorHackedTarget = target.m_Card;
}

void CHacker::MindControl() {
    const auto raised = m_MyTeam->QueueUnit(m_actorHackedTarget, m_actorHackedTarget->UnitRow(),
                                            m_vecPosition, m_vecPosition);
    // The card is kept when the team queues no unit, so the next `OnAttack` tries again.
    if (!raised) return;
    raised->m_bHacked = true;
    m_actorHackedTarget = nullptr;
}

void CReconWing::OnAttack(const ActorMap& dicTarget) {
    for (const auto& [index, enemy] : dicTarget) SetSeen(*enemy, GroundDistance(*enemy) < m_fSight);
}

void CReconWing::OnDie(const ActorMap& dicTarget) {
    // Takes this unit out of the enemies' lists, so that they do not stay detected by one that is
    // gone.
    for (const auto& [index, enemy] : dicTarget) SetSeen(*enemy, false);
}

void CReconWing::SetSeen(CActor& enemy, bool seen) const {
    if (enemy.IsDead() || enemy.GetState() == UNIT_STATE::DIE) return;
    const bool was_hidden = enemy.IsHiddenByCloak();
    // Removing the index before adding it keeps it in the list once, however many ticks the enemy
    // stays in sight. Other detectors' entries are left alone.
    std::erase(enemy.m_nDetectUnitList, m_nUnitIdx);
    if (seen) enemy.m_nDetectUnitList.push_back(m_nUnitIdx);
    // The effect is sent on a change alone; without this test it would be repeated at each tick.
    if (enemy.IsHiddenByCloak() == was_hidden) return;
    enemy.AddStatEffectAni(was_hidden ? UNIT_STAT_TYPE::VISIBLE : UNIT_STAT_TYPE::INVISIBLE);
}

void CKenta::OnCreateAfter(const ActorMap&) {
    // The chosen point is saved before the dash target is shortened below, because the strike is
    // aimed at it later.
    m_vecAttackPos = m_vecDashTargetPos;
    m_RefProjectile =
        CSingleton<PVPServer::CTableProjectile>::Instance().GetRefPrjectile(kKentaStrike);
    const auto strike = RequireFirstPart(m_RefProjectile.get());
    if (!strike) return;
    m_nAddUnitSpecialAtt = m_refUnit->GetFirstAbEffectValue();
    // It stops short by its reach, so that the strike lands on the chosen point.
    m_vecDashTargetPos.z -= m_MyTeam->m_fZMoveForward * strike->m_vecColPos.z;
    ExecuteDash();
    // The extra speed is for the dash; `OnDash` puts back the row's speed at its end.
    m_fMovSpd += GetMovSpd();
    m_bDashMotion = 1;
}

void CKenta::OnDash(const ActorMap& dicTarget) {
    if (!DashMove()) return;
    m_bDashMotion = 0;
    m_fMovSpd = m_refUnit->m_fMovSpd;
    if (m_refUnit->m_dicAbility.empty()) {
        ExecuteMove();  // The strike is the ability's, so without one there is none.
        return;
    }
    const auto ability = m_refUnit->m_dicAbility.begin()->second;
    m_Ability.m_ab = ability;
    CalcNoneTargetExplosion(dicTarget, m_vecAttackPos, *m_RefProjectile,
                            m_Ability.m_listAttackDemage);
    m_fAttackSpeedCounter = ability->m_fDuration;
    // Cleared after the explosion, because `GetAttAll` reads the bonus while the strike's damage
    // is worked out.
    m_nAddUnitSpecialAtt = 0;
}

// Ignores the chosen target: the skill explodes at the first part's offset from the unit's own
// position and strikes the enemies around that point.
void CTonfa::CalcDemageTargetProcSkill(CActor&, const ActorMap& dicTarget) {
    const auto projectile = AbilityProjectile();
    if (!projectile) return;
    if (const auto club = RequireFirstPart(projectile.get())) {
        CalcNoneTargetExplosion(dicTarget, m_vecPosition + club->m_vecColPos, *projectile,
                                m_Ability.m_listAttackDemage);
    }
}

}  // namespace BattleServer
