/*
 * Runs one side of a battle. Each tick lands the shots and skills that are due, updates the
 * actors, lets queued units in and ages the shields. `CreateTeam` must come before `Update`, since
 * it makes the Queen and links the opponent, and it needs the room to be set already. New units
 * wait in a queue and dead ones leave through `Die`, so the actor map keeps its members while the
 * update walks it.
 */
#include "battle/team/team.h"

#include <utility>

#include "battle/actor/queen.h"
#include "battle/room/battle_room.h"
#include "battle/room/match_event_packet.h"
#include "battle/session/card.h"
#include "battle/team/unit_events.h"
#include "net/common/ex_check.h"

namespace BattleServer {

bool CTeam::CreateTeam(std::shared_ptr<PVPServer::CCard> cardQueen, const CVector3& PositionHQ,
                       CTeam& TeamTarget, int nAddQueenHP) {
    m_ActorHQ = std::make_shared<CActorQueen>();
    m_ActorHQ->CreateUnit(std::move(cardQueen), m_BattleRoom->CreateUnitIdx(), PositionHQ, *this);
    // The bonus goes on the maximum before it is copied, so the Queen starts at full health: 1000
    // with a bonus of 200 gives 1200 of 1200.
    m_ActorHQ->m_nMaxHP += nAddQueenHP;
    m_ActorHQ->m_nCurHP = m_ActorHQ->m_nMaxHP;
    m_dicActor.Add(m_ActorHQ->m_nUnitIdx, m_ActorHQ);

    m_TeamTarget = &TeamTarget;
    m_fZMoveForward = m_TeamFlag == TEAM::BLUE ? 1.0f : -1.0f;
    m_Stats.Init(*this, TeamTarget);
    m_Skill.m_Team = this;
    return true;
}

bool CTeam::InitTeam() {
    m_SpawnGrid.Init(m_TeamFlag, m_BattleRoom->m_Map);
    return true;
}

void CTeam::Update(CMatchEventPacket& EventPacket, PArray<PUnitUpdate>* FramePacket) {
    // In 32-bit floats the tenth step passes 1.
    m_fOneSecCounter += CBattleTime::TICK_RATE;
    // The reset to exactly 0 is what lets `IsTimeOneSec` compare a float with ==.
    if (m_fOneSecCounter > 1.0f) m_fOneSecCounter = 0;

    const ActorMap& enemies = m_TeamTarget->m_dicActor;
    m_ActorHQ->m_listAttackDemage.clear();
    ProcProjectile(enemies);
    ProcSlotSkill(EventPacket, enemies);
    ProcUnitUpdate(EventPacket, FramePacket, enemies);
    // New units enter after the walk, so their first update comes on the next tick.
    ProcUnitCreate(EventPacket);
    m_MgrShield.Update();
}

void CTeam::ProcUnitUpdate(CMatchEventPacket& EventPacket, PArray<PUnitUpdate>* FramePacket,
                           const ActorMap& dicTargetTemp) {
    for (const auto& [index, actor] : m_dicActor) {
        // The change to DIE takes the place of this tick's update, but the actor is still reported
        // below. A dead actor with `m_bDieAction` set goes through the ordinary branches.
        if (actor->IsDead() && !actor->m_bDieAction) {
            actor->ChangeState(UNIT_STATE::DIE, true);
        } else if (actor == m_ActorHQ) {
            if (IsTimeOneSec()) m_Skill.ApplyToQueen(*m_ActorHQ);
            m_ActorHQ->OnUpdate();
            m_ActorHQ->UpdateUnitSkill();
        } else {
            m_Skill.ApplyToUnit(*actor);
            // A unit that is being frozen loses this tick, reports included.
            if (m_Skill.ApplyFrostNova(*actor)) continue;
            actor->OnUpdate(dicTargetTemp);
            actor->UpdateUnitSkill();
        }
        ReportUnitEvents(*actor, dicTargetTemp, EventPacket, FramePacket);
    }
    // Disarmed only after the walk, so that a circle that acts once can still strike the units
    // late in it.
    m_Skill.DisarmPulses();
}

void CTeam::ProcUnitCreate(CMatchEventPacket& events) {
    // The queue is emptied before the loop starts, so a unit queued during it would wait for the
    // next tick instead of disturbing the iteration.
    for (const auto& actor : std::exchange(m_queCreateActor, {})) {
        m_dicActor.Add(actor->m_nUnitIdx, actor);
        switch (actor->m_refUnit->m_UnitType) {
            case UNIT_TYPE::TOWER: ReportBuild(*actor, events); break;
            case UNIT_TYPE::UNIT: ReportCreation(*actor, events); break;
            default: CommonSvr::CExCheck::AssertXLog(false, "else"); break;
        }
    }
}

void CTeam::Die(const PArray<PUnitDie>& listDie) {
    for (const auto& record : listDie) {
        const int index = record->UnitInfo.nUnitIdx;
        // The Queen must stay in the map even when dead, as the walks over it reach her there.
        if (index != m_ActorHQ->m_nUnitIdx) m_dicActor.Remove(index);
    }
}

float CTeam::GetTotalRegen() const {
    float regen = 0;
    for (const auto& [index, actor] : m_dicActor) {
        if (actor->YieldsEnergy()) regen += actor->m_Ability.GetTotalRegen();
    }
    // The skill rate scales the Queen's own regeneration only: abilities worth 0.5 and a Queen's 2
    // at a rate of 2 give 4.5, and at a rate of 0 they give 0.5.
    return regen + m_ActorHQ->m_fEnergyRegen * m_ActorHQ->m_fUserSkillEnergyRegenRate;
}

core::OrderedMap<int, int> CTeam::TestGetUnitCount() const {
    core::OrderedMap<int, int> counts;
    for (const auto& [index, actor] : m_dicActor) ++counts[actor->m_refUnit->m_nRefID];
    return counts;
}

PArray<PGameResetUnit> CTeam::GetPacketUnitList() {
    PArray<PGameResetUnit> units;
    for (const auto& [index, actor] : m_dicActor) {
        PGameResetUnit& unit = units.AddNew();
        unit.lCardIdx = actor->m_Card->m_lCardIdx;
        unit.nUnitIdx = index;
        unit.nRefCardID = actor->m_refUnit->m_nRefID;
        unit.vecPosition.Set(actor->m_vecPosition);
        unit.nHP = actor->m_nCurHP;
        if (actor->IsHiddenByCloak()) actor->AddStatEffectAni(UNIT_STAT_TYPE::INVISIBLE);
    }
    return units;
}

}  // namespace BattleServer
