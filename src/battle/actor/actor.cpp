/*
 * Runs one actor as a state machine. CreateUnit fills it from its unit row and sets the first
 * state; after that OnUpdate calls the handler of the current state once per tick. Handlers count
 * down timers, move, look for targets and choose the next state through ChangeState, which also
 * notes whether the team is to report it. IsChangeStateAndSet then hands that note over once.
 */
#include "battle/actor/actor.h"

#include <algorithm>
#include <utility>

#include "battle/room/battle_room.h"
#include "net/common/ex_check.h"

namespace BattleServer {

using CommonSvr::CExCheck::AssertXLog;

void CActor::CreateUnit(std::shared_ptr<PVPServer::CCard> card, int nUnitIdx,
                        std::shared_ptr<CRefUnit> refUnit, CTeam& team, const CVector3& vecPosition,
                        const CVector3& vecDashPosition) {
    m_MyTeam = &team;
    m_nUnitIdx = nUnitIdx;
    m_Card = std::move(card);
    m_refUnit = std::move(refUnit);
    m_vecPosition = vecPosition;
    m_vecDashTargetPos = vecDashPosition;
    m_Ability.CreateAbility(*this);

    // The values are copied so that slows and rewards change this actor alone. The row keeps the
    // base values, and CAbility::Update takes the speed from it again when a slow ends.
    const CRefUnit& row = *m_refUnit;
    m_fAttackSpeed = row.m_fAtkSpd;
    m_fSight = row.m_fSight;
    m_MoveType = row.m_SpawnMoveType;
    m_fTicSpawnWaitCount = row.m_fSpawnTime;
    m_nMaxHP = m_nCurHP = row.m_nHP;
    m_nDef = row.m_nDef;
    m_fMovSpd = row.m_fMovSpd;

    // A tower passes through BUILD before CREATE, the others start in CREATE. Both states count
    // down the same m_fTicSpawnWaitCount.
    switch (row.m_UnitType) {
        case UNIT_TYPE::TOWER: ChangeState(UNIT_STATE::BUILD, false); break;
        case UNIT_TYPE::QUEEN:
        case UNIT_TYPE::UNIT: ChangeState(UNIT_STATE::CREATE, false); break;
        default: AssertXLog(false, "else"); break;
    }
}

void CActor::ChangeState(UNIT_STATE State, bool bPacketSend) {
    // The flag is overwritten, so a silent change withdraws a report still waiting: ExecuteMove
    // followed by ExecuteAttack reports nothing.
    m_bSendPacket = bPacketSend;
    m_State = State;
}

bool CActor::IsChangeStateAndSet() { return std::exchange(m_bSendPacket, false); }

int CActor::AddHP(int nAddHP) {
    // Capped at the HP that is missing: 25 added to 90 of 100 gains 10. The gain also adds up in
    // m_nAddHP for the next stat report.
    const int gained = std::min(nAddHP, m_nMaxHP - m_nCurHP);
    m_nCurHP += gained;
    m_nAddHP += gained;
    return gained;
}

void CActor::AddStatEffectAni(UNIT_STAT_TYPE t) {
    m_listStat.push_back(ToByte(t));
    m_bChangeStat = true;
}

float CActor::GetMovSpd() const {
    // Fixed bonuses are summed first, and the percentages then work on that sum. The floor of 0
    // keeps strong slows from making the actor walk backwards.
    float speed = m_fMovSpd + m_fAddSkillEffectSpd + m_AddSkillUnitSpd.GetNumberValue();
    m_AddSkillUnitSpd.GetPercentValue(speed);
    return std::max(speed, 0.0f);
}

bool CActor::InnerShield() const { return m_MyTeam->m_MgrShield.InnerShield(m_vecPosition); }

PUnitBaseInfo CActor::BaseInfo() const {
    PUnitBaseInfo info;
    info.nUnitIdx = m_nUnitIdx;
    info.vecPosition.Set(m_vecPosition);
    return info;
}

void CActor::OnUpdate(const ActorMap& dicTarget) {
    if (m_MyTeam->m_BattleRoom->m_TutoPause == TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE) {
        // Idle replaces the state the actor was in, and its timers stand still, so after the pause
        // it goes on from OnIdle.
        ExecuteIdle();
        return;
    }
    switch (m_State) {
        case UNIT_STATE::IDLE: OnIdle(dicTarget); break;
        case UNIT_STATE::CREATE: OnCreate(dicTarget); break;
        case UNIT_STATE::MOVE: OnMove(dicTarget); break;
        case UNIT_STATE::CHASE: OnChase(dicTarget); break;
        case UNIT_STATE::ATTACK: OnAttack(dicTarget); break;
        case UNIT_STATE::SIEGE: OnSiege(dicTarget); break;
        case UNIT_STATE::SEARCH: OnSearch(dicTarget); break;
        case UNIT_STATE::DASH: OnDash(dicTarget); break;
        case UNIT_STATE::BUILD: OnBuild(); break;
        default: AssertXLog(false, "default"); break;
    }
}

void CActor::OnBuild() {
    if (CountDown(m_fTicSpawnWaitCount)) ChangeState(UNIT_STATE::CREATE, true);
}

void CActor::OnCreate(const ActorMap& dicTarget) {
    if (CountDown(m_fTicSpawnWaitCount)) OnCreateAfter(dicTarget);
}

void CActor::OnCreateAfter(const ActorMap& dicTarget) {
    if (m_refUnit->m_UnitType != UNIT_TYPE::TOWER) {
        // Runs the idle step at once, so the unit attacks, chases or moves in the tick in which it
        // is ready.
        OnIdle(dicTarget);
        return;
    }
    ExecuteAttack();
    LeaveCreate();
    m_bChangeStat = true;
}

// A finished tower gets the rest of its HP and defence.
void CActor::LeaveCreate() {
    // The maximum has to rise first, because AddHP stops at it. With 100 HP in the row and 400
    // more on completion, a tower damaged to 60 ends with 460 of 500.
    m_nMaxHP += m_refUnit->m_nSpawnHP;
    AddHP(m_refUnit->m_nSpawnHP);
    m_nDef += m_refUnit->m_nSpawnDef;
    m_MoveType = m_refUnit->m_MoveType;
}

void CActor::OnIdle(const ActorMap& dicTarget) {
    // An enemy to attack comes before one to chase, and the actor walks on only if there is
    // neither.
    if (!SearchAttackTarget(dicTarget, false) && !SearchChaseTargetExcute(dicTarget)) ExecuteMove();
}

void CActor::OnMove(const ActorMap& dicTarget) {
    // Moves first, so that the search measures from the new position. If nothing is found, the
    // state stays MOVE.
    MoveForward();
    if (!SearchAttackTarget(dicTarget, false)) SearchChaseTargetExcute(dicTarget);
}

void CActor::OnChase(const ActorMap& dicTarget) {
    const CActor* target = FindTargetable(dicTarget, m_nUnitIdxChaseTarget);
    // The chase also ends when the target is closer than the minimum range. Otherwise the actor
    // takes a step and then attacks whatever the search finds, which need not be the one it
    // chased.
    if (!target || m_refUnit->m_fRangeMin > GroundDistance(*target)) {
        ExecuteMove();
        return;
    }
    ChaseMove(*target);
    SearchAttackTarget(dicTarget, false);
}

void CActor::OnAttack(const ActorMap& dicTarget) {
    if (m_refUnit->m_AttackType == MOVE_TYPE::NONE) return;
    if (IsFrozen()) {
        ExecuteMove();
        return;
    }
    // Between two attacks nothing else happens, not even a search for a target.
    if (!CountDown(m_fAttackSpeedCounter)) return;

    CActor* target = FindTargetable(dicTarget, m_nUnitIdxAttackTarget);
    // The current target is kept as long as it can be attacked, even if another enemy is nearer by
    // now.
    if (target && CanKeepAttacking(*target)) {
        CalcDemageProc(*target, dicTarget);
        return;
    }
    if (SearchAttackTarget(dicTarget, false)) return;

    // What was placed on a chosen point stays there and waits for the next target.
    if (m_bSiege) {
        ExecuteSiege();
    } else if (m_refUnit->m_UseMethod != CARD_USE_METHOD::SELECT) {
        ExecuteMove();
    }
}

void CActor::OnSiege(const ActorMap& dicTarget) {
    // ExecuteSiege flips m_bSiege when the change begins, so it already tells the form being
    // entered. False means the actor is leaving the siege form and walks on after the delay.
    if (!m_bSiege) {
        if (CountDown(m_fTransformDelayLCounter)) ExecuteMove();
        return;
    }
    if (!CountDown(m_fTransformDelaySCounter) || SearchAttackTarget(dicTarget, false)) return;
    // Without a target the actor waits in SEARCH if its row gives a search delay. If not,
    // ExecuteSiege turns it back at once.
    m_refUnit->m_fTransformSearchDelay > 0 ? ExecuteSearch() : ExecuteSiege();
}

void CActor::OnSearch(const ActorMap& dicTarget) {
    // The search takes place only once the delay is over; if it fails, the actor leaves the siege
    // form.
    if (CountDown(m_fTransformSearchDelayCounter) && !SearchAttackTarget(dicTarget, false))
        ExecuteSiege();
}

void CActor::OnDash(const ActorMap&) { MoveForward(); }

void CActor::ExecuteSiege() {
    m_bSiege = !m_bSiege;
    if (m_bSiege) {
        m_fTransformDelaySCounter = m_refUnit->m_fTransformDelayS;
        // The layer changes at the start of the transformation, so from then on CanReachLayerOf
        // judges the actor by its new one.
        m_MoveType = m_refUnit->m_BattleType;
    } else {
        m_fTransformDelayLCounter = m_refUnit->m_fTransformDelayL;
        m_MoveType = m_refUnit->m_MoveType;
    }
    ChangeState(UNIT_STATE::SIEGE, true);
}

void CActor::ExecuteSearch() {
    m_fTransformSearchDelayCounter = m_refUnit->m_fTransformSearchDelay;
    ChangeState(UNIT_STATE::SEARCH, false);
}

void CActor::ExecuteChaseMove(const CActor& actorChase) {
    m_nUnitIdxChaseTarget = actorChase.m_nUnitIdx;
    ChangeState(UNIT_STATE::CHASE, true);
}

void CActor::LeaveField(UNIT_SUB_CMD how) {
    m_UnitSubCmd = how;
    // Zero HP makes IsDead true at once, and the cleared flag leaves no last attack pending.
    m_nCurHP = 0;
    m_bDieAction = false;
}

void CActor::MoveForward() {
    // The team's m_fZMoveForward gives the direction along z, and TICK_RATE turns speed into the
    // distance of one tick.
    m_vecPosition.z += m_MyTeam->m_fZMoveForward * GetMovSpd() * CBattleTime::TICK_RATE;
}

void CActor::ChaseMove(const CActor& actorChase) {
    const CVector3 way = actorChase.m_vecPosition - m_vecPosition;
    // On the same spot there is no direction, and a vector of length zero cannot be normalised.
    if (way.LengthSquared() == 0) return;
    m_vecPosition = m_vecPosition + CVector3::Normalize(way) * GetMovSpd() * CBattleTime::TICK_RATE;
}

bool CActor::DashMove(float fSpeed) {
    const float distance = CMathEtc::Distance2D(m_vecPosition, m_vecDashTargetPos);
    CVector3 way = m_vecDashTargetPos - m_vecPosition;
    if (distance > 0) way.Normalize();
    const CVector3 step = way * CBattleTime::TICK_RATE * fSpeed;
    // A step that would reach or pass the goal ends exactly on it. With 0.3 left and a step of 0.4
    // the actor lands there and has arrived; with 1.0 left it stops at 0.6 and has not. A distance
    // of 0 counts as arrival.
    const bool arrived = distance <= step.Length();
    m_vecPosition = arrived ? m_vecDashTargetPos : m_vecPosition + step;
    return arrived;
}

}  // namespace BattleServer
