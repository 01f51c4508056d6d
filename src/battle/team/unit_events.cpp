/*
 * Turns the condition of an actor after its turn into event records, emptying the actor's pending
 * lists on the way. ReportUnitEvents takes the steps in order: the position if asked for, a state
 * change, the abilities, and last the changed stats. Strikes, granted abilities and stat entries
 * are moved out with std::exchange, so none is reported twice. ReportCreation and ReportDeath also
 * raise the counts in the team's m_Stats, which makes reporting part of the bookkeeping and not
 * just output.
 */
#include "battle/team/unit_events.h"

#include <utility>

#include "battle/actor/actor.h"
#include "battle/room/match_event_packet.h"
#include "battle/session/card.h"
#include "battle/team/team.h"

namespace BattleServer {
namespace {

// Attack, attack speed and type are taken from the reference row, while health, defence and
// movement speed are read from the actor as they stand at this moment.
void FillCreation(PUnitCreate& record, const CActor& actor) {
    const CRefUnit& row = *actor.m_refUnit;
    record.UnitInfo = actor.BaseInfo();
    record.lCardIdx = actor.m_Card->m_lCardIdx;
    record.bTeam = ToByte(actor.m_MyTeam->m_TeamFlag);
    record.nRefCardID = row.m_nRefID;
    record.nHP = actor.m_nCurHP;
    record.nAtt = row.m_nAtt;
    record.nDef = actor.m_nDef;
    record.fMovSpd = actor.GetMovSpd();
    record.fAtkSpd = row.m_fAtkSpd;
    record.bUnitType = ToByte(row.m_UnitType);
}

// The strikes come in by value, so that a caller can hand over a list it has just emptied from the
// actor and no copy is needed.
void FillAttack(PUnitAttack& record, const CActor& actor, PArray<PAttackDemage> strikes) {
    record.UnitInfo = actor.BaseInfo();
    record.nHP = actor.m_nCurHP;
    record.nUnitIdxTarget = actor.m_nUnitIdxAttackTarget;
    record.arrAttackDemage = std::move(strikes);
}

void ReportPosition(const CActor& actor, PArray<PUnitUpdate>& positions) {
    // A dash is sent as MOVE in position records. A unit in a state other than move, dash or chase
    // gets no position record.
    const UNIT_STATE state =
        actor.GetState() == UNIT_STATE::DASH ? UNIT_STATE::MOVE : actor.GetState();
    if (state != UNIT_STATE::MOVE && state != UNIT_STATE::CHASE) return;
    PUnitUpdate& record = positions.AddNew();
    record.bState = ToByte(state);
    record.UnitInfo = actor.BaseInfo();
}

void ReportMove(const CActor& actor, CMatchEventPacket& events) {
    PUnitMove& record = events.listMove.AddNew();
    record.UnitInfo = actor.BaseInfo();
    record.fSpeed = actor.GetMovSpd();
    record.bMotion = actor.m_bDashMotion;
}

void ReportChase(const CActor& actor, CMatchEventPacket& events) {
    PUnitChase& record = events.listChase.AddNew();
    record.UnitInfo = actor.BaseInfo();
    record.nUnitTargetIdx = actor.m_nUnitIdxChaseTarget;
}

void ReportAttack(CActor& actor, CMatchEventPacket& events) {
    // An attack without strikes is not reported, with one exception: a disappearing unit gets a
    // record with an empty list, because that record carries its sub command.
    if (actor.m_listAttackDemage.empty() && actor.m_UnitSubCmd != UNIT_SUB_CMD::DISAPPEAR) return;
    PUnitAttack& record = events.listAttack.AddNew();
    // The actor's list is left empty, so the next attack record starts with new strikes and does
    // not repeat these.
    FillAttack(record, actor, std::exchange(actor.m_listAttackDemage, {}));
    record.bSubCmd = ToByte(actor.m_UnitSubCmd);
    // A Queen's record carries delayed shots and skills, which clients apply at once when they
    // find no attacker.
    if (actor.IsQueen()) record.UnitInfo.nUnitIdx = 0;
}

void ReportSiege(const CActor& actor, CMatchEventPacket& events) {
    PUnitSiege& record = events.listSiege.AddNew();
    record.UnitInfo = actor.BaseInfo();
    record.bSiege = actor.m_bSiege;
}

void ReportDeath(CActor& actor, const ActorMap& enemies, CMatchEventPacket& events) {
    actor.OnDie(enemies);
    events.listDie.AddNew().UnitInfo.nUnitIdx = actor.m_nUnitIdx;
    // Each death is put in listDie, but it counts as a loss only when the unit has no sub command.
    // A unit that leaves with DISAPPEAR does not raise the count.
    const bool was_killed = actor.m_UnitSubCmd == UNIT_SUB_CMD::NONE;
    if (was_killed) actor.m_MyTeam->m_Stats.Increase_DeadUnit(actor.m_refUnit->m_nRefID);
}

void ReportStateChange(CActor& actor, const ActorMap& enemies, CMatchEventPacket& events) {
    switch (actor.GetState()) {
        case UNIT_STATE::CREATE: ReportCreation(actor, events); break;
        case UNIT_STATE::MOVE:
        case UNIT_STATE::DASH: ReportMove(actor, events); break;
        case UNIT_STATE::CHASE: ReportChase(actor, events); break;
        case UNIT_STATE::ATTACK: ReportAttack(actor, events); break;
        case UNIT_STATE::SIEGE: ReportSiege(actor, events); break;
        case UNIT_STATE::DIE: ReportDeath(actor, enemies, events); break;
        default: break;
    }
}

void ReportAbilities(CActor& actor, CMatchEventPacket& events) {
    // The return type is spelled out because a lambda would otherwise deduce a plain value, and
    // the caller would fill a copy instead of the record in the list.
    const auto add_record = [&](int ability_id) -> PUnitSkill& {
        PUnitSkill& record = events.listSkillPost.AddNew();
        record.nUnitIdx = actor.m_nUnitIdx;
        record.nRefAbilityID = ability_id;
        return record;
    };
    CAbility& ability = actor.m_Ability;
    if (!ability.m_listAttackDemage.empty()) {
        // Strikes without an ability behind them are sent under id 0.
        PUnitSkill& record = add_record(ability.m_ab ? ability.m_ab->m_nRefID : 0);
        FillAttack(record.UnitAttack, actor, std::exchange(ability.m_listAttackDemage, {}));
    }
    // Each granted ability gets a record of its own that names the unit and the ability, with its
    // attack part left unfilled.
    for (const int granted : std::exchange(ability.m_listPacketAbility, {})) add_record(granted);
}

void ReportStats(CActor& actor, CMatchEventPacket& events) {
    PUnitStat& record = events.listStat.AddNew();
    record.nUnitIdx = actor.m_nUnitIdx;
    record.bState = ToByte(actor.GetState());
    record.vecPosition.Set(actor.m_vecPosition);
    record.lCardIdx = actor.m_Card->m_lCardIdx;
    record.bTeam = ToByte(actor.m_MyTeam->m_TeamFlag);
    record.nMaxHP = actor.m_nMaxHP;
    // This is the amount gathered since the last report, so it must go back to zero. If 30 is sent
    // now and nothing is added, the next record says 0.
    record.nAddHP = std::exchange(actor.m_nAddHP, 0);
    record.fMovSpd = actor.GetMovSpd();
    record.arrStatType = std::exchange(actor.m_listStat, {});
    actor.m_bChangeStat = false;
}

}  // namespace

void ReportBuild(const CActor& actor, CMatchEventPacket& events) {
    FillCreation(events.listBuild.AddNew(), actor);
}

void ReportCreation(const CActor& actor, CMatchEventPacket& events) {
    FillCreation(events.listCreate.AddNew(), actor);
    // A hacked unit is announced to clients like the others but does not count as a spawn of its
    // new team.
    if (!actor.m_bHacked) actor.m_MyTeam->m_Stats.Increase_SpawnUnit(actor.m_refUnit->m_nRefID);
}

void ReportUnitEvents(CActor& actor, const ActorMap& enemies, CMatchEventPacket& events,
                      PArray<PUnitUpdate>* positions) {
    if (positions) ReportPosition(actor, *positions);
    if (actor.IsChangeStateAndSet()) ReportStateChange(actor, enemies, events);
    // Abilities are reported whether or not the state changed, and for a dead actor too, so
    // strikes that it still holds are sent.
    ReportAbilities(actor, events);
    // ReportStats lowers m_bChangeStat. For a dead actor it is not called, so the flag and the
    // gathered stats stay as they are.
    if (actor.m_bChangeStat && !actor.IsDead()) ReportStats(actor, events);
}

}  // namespace BattleServer
