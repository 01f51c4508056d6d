// A unit, tower or Queen on the field, and the state machine that moves it and makes it fight.
#pragma once

#include <vector>

#include "battle/actor/ability.h"
#include "battle/actor/actor_stat.h"
#include "battle/types.h"

namespace BattleServer {

/// `dicTarget` is always the opposing team's actors. Distances are measured on the ground, and an
/// edge distance is one less the target's radius. Times are seconds, counted down once per tick.
class CActor {
public:
    CActor() = default;
    CActor(const CActor&) = delete;
    CActor& operator=(const CActor&) = delete;
    virtual ~CActor() = default;

    void CreateUnit(std::shared_ptr<PVPServer::CCard> card, int nUnitIdx,
                    std::shared_ptr<CRefUnit> refUnit, CTeam& team, const CVector3& vecPosition,
                    const CVector3& vecDashPosition);

    /// Once per tick, followed by `UpdateUnitSkill`.
    void OnUpdate(const ActorMap& dicTarget);
    void UpdateUnitSkill() { m_Ability.Update500ms(); }
    /// Called when the death is reported.
    virtual void OnDie(const ActorMap&) {}

    UNIT_STATE GetState() const { return m_State; }
    /// With `bPacketSend` the team reports the new state after the actor's turn.
    void ChangeState(UNIT_STATE State, bool bPacketSend);
    /// True once after a change that is to be reported.
    bool IsChangeStateAndSet();
    void ExecuteMove() { ChangeState(UNIT_STATE::MOVE, true); }

    /// Returns the HP actually gained.
    int AddHP(int nAddHP);
    /// Takes `nCount` hits of that attack value, and returns the damage they did.
    int CalcDemage(int nDemage, int nCount, const CRefUnit& attRefUnit);
    /// Shows an effect with the next stat report.
    void AddStatEffectAni(UNIT_STAT_TYPE t);

    float GetMovSpd() const;
    bool IsDead() const { return m_nCurHP < 1; }
    bool IsQueen() const { return m_refUnit->m_CardType == CARD_TYPE::QUEEN; }
    bool IsDetected() const { return !m_nDetectUnitList.empty(); }
    bool IsHiddenByCloak() const { return m_bCloaking && !IsDetected(); }
    bool YieldsEnergy() const { return m_State != UNIT_STATE::BUILD && !m_bPowerless; }
    /// Whether it stands under one of its team's Queen shields.
    bool InnerShield() const;
    bool CanReachLayerOf(const CActor& target) const {
        return (static_cast<int>(m_refUnit->m_AttackType) & static_cast<int>(target.m_MoveType)) !=
               0;
    }
    float GroundDistance(const CActor& other) const {
        return CMathEtc::Distance2D(m_vecPosition, other.m_vecPosition);
    }
    PUnitBaseInfo BaseInfo() const;

    CTeam* m_MyTeam = nullptr;
    int m_nUnitIdx = 0;
    std::shared_ptr<PVPServer::CCard> m_Card;
    std::shared_ptr<CRefUnit> m_refUnit;
    CVector3 m_vecPosition;
    CVector3 m_vecDashTargetPos;
    /// The layer it is on now, which a transformation can change.
    MOVE_TYPE m_MoveType = MOVE_TYPE::NONE;
    bool m_bSiege = false;

    int m_nMaxHP = 0;
    int m_nCurHP = 0;
    int m_nDef = 0;
    float m_fMovSpd = 0;
    float m_fSight = 0;
    /// Seconds between two attacks.
    float m_fAttackSpeed = 0;
    /// It has survived a lethal hit with 1 HP, for one last attack.
    bool m_bDieAction = false;
    /// It was taken over from the enemy.
    bool m_bHacked = false;
    bool m_bCloaking = false;
    /// The enemy detectors that see it.
    std::vector<int> m_nDetectUnitList;
    CAbility m_Ability;

    // What user skills do to it: the bonuses of the areas it stands in, and its timed buffs.
    int m_nAddSkillEffectAtt = 0;
    int m_nAddSkillEffectDef = 0;
    float m_fAddSkillEffectSpd = 0;
    CActorStat m_AddSkillUnitAtt;
    CActorStat m_AddSkillUnitDef;
    CActorStat m_AddSkillUnitSpd;
    CActorEnable m_EnergyShield;
    /// A neutralised tower neither attacks nor yields energy.
    bool m_bPowerless = false;

    // What its team reports about it.
    int m_nUnitIdxChaseTarget = 0;
    int m_nUnitIdxAttackTarget = 0;
    PArray<PAttackDemage> m_listAttackDemage;
    UNIT_SUB_CMD m_UnitSubCmd = UNIT_SUB_CMD::NONE;
    uint8_t m_bDashMotion = 0;
    bool m_bChangeStat = false;
    /// HP gained and effects shown since the last stat report.
    int m_nAddHP = 0;
    PArray<PByte> m_listStat;

protected:
    // The steps that special units replace.
    virtual void OnCreateAfter(const ActorMap& dicTarget);
    virtual void OnDash(const ActorMap& dicTarget);
    virtual void OnAttack(const ActorMap& dicTarget);
    virtual void CalcDemageTargetProcSkill(CActor& actorRetTarget, const ActorMap& dicTarget);
    virtual void OnSearch(const ActorMap& dicTarget);
    virtual void OnSiege(const ActorMap& dicTarget);
    virtual void OnMove(const ActorMap& dicTarget);
    virtual void OnChase(const ActorMap& dicTarget);

    void ExecuteIdle() { ChangeState(UNIT_STATE::IDLE, false); }
    void ExecuteAttack() { ChangeState(UNIT_STATE::ATTACK, false); }
    void ExecuteDash() { ChangeState(UNIT_STATE::DASH, true); }
    /// Starts the transformation into the siege form, or out of it.
    void ExecuteSiege();
    void ExecuteSearch();
    void ExecuteChaseMove(const CActor& actorChase);
    /// It goes by its own doing. The death is reported in the next tick and counts as no loss.
    void LeaveField(UNIT_SUB_CMD how);

    void MoveForward();
    void ChaseMove(const CActor& actorChase);
    /// True on arrival.
    bool DashMove(float fSpeed);
    bool DashMove() { return DashMove(GetMovSpd()); }

    /// The nearest enemy in range, which is attacked at once unless `bOnlySearch`. A unit that has
    /// to transform first starts to do so instead.
    CActor* SearchAttackTarget(const ActorMap& dicTarget, bool bOnlySearch);
    CActor* SearchChaseTarget(const ActorMap& dicTarget) const;
    CActor* SearchChaseTargetExcute(const ActorMap& dicTarget);
    /// The enemy with that index, if it is alive, on a layer that can be hit, and not cloaked.
    CActor* FindTargetable(const ActorMap& dicTarget, int unit_index) const;
    bool ValidDistTarget(const CActor& actorTarget) const;
    bool IsHiddenBySmoke(const CActor& target) const;
    bool IsFrozen() const { return m_AddSkillUnitSpd.IsExistFrost(); }

    /// One attack on the target.
    void CalcDemageProc(CActor& actorRetTarget, const ActorMap& dicTarget);
    /// Hits everything around a point, Queen shields or not.
    void CalcNoneTargetExplosion(const ActorMap& dicTarget, const CVector3& vecTarget,
                                 const CRefProjectile& RefProjectile,
                                 PArray<PAttackDemage>& listAttackDemage);
    /// The projectile of the ability whose skill attack is due. A missing one is logged.
    std::shared_ptr<CRefProjectile> AbilityProjectile() const;

    float m_fAttackSpeedCounter = 0;
    float m_fTransformDelaySCounter = 0;
    /// A special unit's own attack bonus.
    int m_nAddUnitSpecialAtt = 0;

private:
    void OnBuild();
    void OnCreate(const ActorMap& dicTarget);
    void OnIdle(const ActorMap& dicTarget);
    void LeaveCreate();

    float EdgeDistance(const CActor& target) const {
        return GroundDistance(target) - target.m_refUnit->m_fRadius;
    }
    bool IsTargetable(const CActor& target) const {
        return !target.IsDead() && CanReachLayerOf(target) && !target.IsHiddenByCloak();
    }
    bool IsOpenToAttack(const CActor& target) const;
    bool CanKeepAttacking(const CActor& target) const;
    void ValidDistTarget(CActor& actorTarget, float fRangeMax, CActor*& actorDisMinTarget,
                         float& fDistMin) const;
    CActor* SearchNextTarget(const CActor& actorRetTarget, const ActorMap& dicTarget) const;

    void CalcDemageTargetProc(CActor& actorRetTarget, const ActorMap& dicTarget,
                              const CRefProjectile& RefProjectile,
                              PArray<PAttackDemage>& listAttackDemage);
    bool FirePart(const std::shared_ptr<CProjectileUnit>& part, CActor& target,
                  const ActorMap& dicTarget, PAttackDemage& strike);
    CActor* ChainTarget(const CProjectileUnit& part, CActor& target, const ActorMap& dicTarget,
                        size_t hits_so_far);
    template <typename OnHit>
    void ForEachInArea(const CProjectileUnit& part, const CVector3& origin, const CVector3& aim,
                       const ActorMap& dicTarget, OnHit on_hit) const;
    void CalcDemageTarget(int nAtt, const CProjectileUnit& prj, CActor& actorRetTarget,
                          PAttackDemage& strike);
    int GetAttAll(int nAtt);
    int EffectiveDefense(int pierce) const;

    UNIT_STATE m_State = UNIT_STATE::NONE;
    bool m_bSendPacket = false;
    float m_fTicSpawnWaitCount = 0;
    float m_fTransformDelayLCounter = 0;
    float m_fTransformSearchDelayCounter = 0;
    /// The next attack is the ability's skill attack.
    bool m_bUnitSkill = false;
};

/// Opens the record of one projectile part, aimed at a point.
PAttackDemage& AddStrike(PArray<PAttackDemage>& strikes, const CProjectileUnit& part,
                         const CVector3& aim);
void AddHit(PAttackDemage& strike, const CActor& target, int damage);

}  // namespace BattleServer
