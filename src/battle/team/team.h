// One side of a battle: its Queen, units and towers, and the skills that work for or against it.
#pragma once

#include <vector>

#include "battle/skill/skill.h"
#include "battle/team/delayed_hits.h"
#include "battle/team/shield_manager.h"
#include "battle/team/spawn_grid.h"
#include "battle/team/team_stats.h"

namespace BattleServer {

/// It is guarded by its room's lock. Only the team's own update and `Die` change its set of
/// actors, so the opposing team walks that set directly while it takes its turn.
class CTeam {
public:
    CTeam() = default;
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    bool CreateTeam(std::shared_ptr<PVPServer::CCard> cardQueen, const CVector3& PositionHQ,
                    CTeam& TeamTarget, int nAddQueenHP);
    bool InitTeam();

    /// One tick. `FramePacket` is there on full-update ticks only.
    void Update(CMatchEventPacket& EventPacket, PArray<PUnitUpdate>* FramePacket);
    /// Takes those of the listed units that are this team's off the field. The Queen stays.
    void Die(const PArray<PUnitDie>& listDie);

    void AddUserSkillData(CSlotSkillData s) { m_listUserSkillData.push_back(std::move(s)); }
    void AddProjectileData(CProjectileData s) { m_listProjectileData.push_back(std::move(s)); }

    /// An actor of the class that the row calls for; null when its id and model disagree.
    static std::shared_ptr<CActor> AllocateUnit(const CRefUnit& refUnit);
    /// Makes a unit or tower that enters the field at the end of the team's next update.
    std::shared_ptr<CActor> QueueUnit(std::shared_ptr<PVPServer::CCard> card,
                                      std::shared_ptr<CRefUnit> refUnit, const CVector3& position,
                                      const CVector3& dash_target);

    // Card plays. A refusal changes nothing.
    std::shared_ptr<CActor> UseUnit(const std::shared_ptr<PVPServer::CCard>& card,
                                    const std::shared_ptr<CRefUnit>& refUnit,
                                    const C_PVP_MATCH_USE_SLOT& packet, USE_SLOT_RET& Ret);
    USE_SLOT_RET UseQueen(const PVPServer::CCard& card, PVP_C_QUEEN_UPGRADE& SendQueen);
    USE_SLOT_RET UseSkill(PVPServer::CCard& card, const C_PVP_MATCH_USE_SLOT& packet,
                          PUseSlotSkill& UseSlotSkill, PacketPtr& SendSkill);

    /// Energy per second, from the Queen and from the abilities of working units and towers.
    float GetTotalRegen() const;
    std::vector<std::shared_ptr<CActor>> CurrentUnitList() const { return m_dicActor.Values(); }
    CTeam& TeamTarget() const { return *m_TeamTarget; }
    CActorQueen& GetTargetQueen() const { return *m_TeamTarget->m_ActorHQ; }
    CShieldManager& GetEnemyShieldManager() const { return m_TeamTarget->m_MgrShield; }
    int GetUnitCount() const { return m_dicActor.Count(); }
    bool IsExistUnit(int nRefID) const { return TestGetUnitCount().Contains(nRefID); }
    /// The number of actors per reference id.
    core::OrderedMap<int, int> TestGetUnitCount() const;
    bool IsTimeOneSec() const { return m_fOneSecCounter == 0; }
    /// Every actor, for a client that has reconnected. Hidden ones report their cloak again.
    PArray<PGameResetUnit> GetPacketUnitList();

    CBattleRoom* m_BattleRoom = nullptr;
    TEAM m_TeamFlag = TEAM::NONE;
    std::shared_ptr<CActorQueen> m_ActorHQ;
    ActorMap m_dicActor;
    CSpawnGrid m_SpawnGrid;
    /// The direction of advance along z: 1 for blue, -1 for red.
    float m_fZMoveForward = 0;
    /// The computer plays this side, so messages to it are dropped.
    bool m_bAI = false;
    CSkill m_Skill;
    CShieldManager m_MgrShield;
    CTeamStats m_Stats;

private:
    void ProcProjectile(const ActorMap& enemies);
    void ProcSlotSkill(CMatchEventPacket& events, const ActorMap& enemies);
    void UserSkillDamage(const CSlotSkillData& sq, const ActorMap& dicTargetTemp);
    void ReportQueenHit(PAttackDemage& strike, const CActor& target, int damage);
    void MassTeleport(CMatchEventPacket& events, const ActorMap& enemies);
    void ProcUnitUpdate(CMatchEventPacket& EventPacket, PArray<PUnitUpdate>* FramePacket,
                        const ActorMap& dicTargetTemp);
    void ProcUnitCreate(CMatchEventPacket& events);

    bool CanAfford(int cost) const;
    USE_SLOT_RET PlaceUnit(const CRefUnit& row, const C_PVP_MATCH_USE_SLOT& request,
                           CVector3& position, CVector3& dash_target);
    USE_SLOT_RET CheckSkillPlacement(const CRefSkill& row, const C_PVP_MATCH_USE_SLOT& request);
    USE_SLOT_RET CheckArea(uint8_t area, const CVector3& position) const;

    CTeam* m_TeamTarget = nullptr;
    std::vector<CSlotSkillData> m_listUserSkillData;
    std::vector<CProjectileData> m_listProjectileData;
    std::vector<std::shared_ptr<CActor>> m_queCreateActor;
    float m_fOneSecCounter = 0;
};

}  // namespace BattleServer
