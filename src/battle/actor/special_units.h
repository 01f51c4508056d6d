// The units that replace single steps of the actor's state machine.
#pragma once

#include "battle/actor/actor.h"

namespace BattleServer {

/// Dives from kill to kill, stronger each time, and vanishes after the first strike that fails to
/// kill.
class CBanshee : public CActor {
private:
    void OnCreateAfter(const ActorMap& dicTarget) override;
    void OnMove(const ActorMap& dicTarget) override;
    void OnAttack(const ActorMap& dicTarget) override;

    bool Dive(const ActorMap& dicTarget);
    void SetNextTarget(const CActor& target, bool b);
    void Vanish();

    /// Its last strike killed, so it may strike again.
    bool m_bNextTarget = false;
};

/// Walks into an enemy and explodes, or explodes where it is shot down.
class CBBomb : public CActor {
private:
    void OnCreateAfter(const ActorMap&) override { ExecuteMove(); }
    void OnMove(const ActorMap& dicTarget) override;
    void OnChase(const ActorMap& dicTarget) override;

    void Explode(const ActorMap& dicTarget);
};

/// Dashes to the chosen point before it starts to fight.
class CDecapede : public CActor {
private:
    void OnCreateAfter(const ActorMap&) override { ExecuteDash(); }
    void OnDash(const ActorMap& dicTarget) override;
};

/// Dashes to the chosen point, hides there, and explodes when an enemy comes near.
class CRedMine : public CActor {
private:
    void OnCreateAfter(const ActorMap&) override { ExecuteDash(); }
    void OnDash(const ActorMap& dicTarget) override;
    void OnSiege(const ActorMap& dicTarget) override;
    void OnSearch(const ActorMap& dicTarget) override;
};

/// Raises what it kills on its own side.
class CHacker : public CActor {
private:
    void OnCreateAfter(const ActorMap& dicTarget) override;
    void OnAttack(const ActorMap& dicTarget) override;
    void OnMove(const ActorMap& dicTarget) override;
    void OnChase(const ActorMap& dicTarget) override;

    bool StrikeNearest(const ActorMap& dicTarget);
    void NoteIfKilled(const CActor& target);
    void MindControl();

    /// The kill to be raised. By then the victim has left the field, so only its card is kept.
    std::shared_ptr<PVPServer::CCard> m_actorHackedTarget;
};

/// Reveals cloaked enemies and those in smoke to its whole team, in place of attacking.
class CReconWing : public CActor {
public:
    void OnDie(const ActorMap& dicTarget) override;

private:
    void OnAttack(const ActorMap& dicTarget) override;

    void SetSeen(CActor& enemy, bool seen) const;
};

/// Charges at the chosen point and strikes the area around it.
class CKenta : public CActor {
private:
    void OnCreateAfter(const ActorMap& dicTarget) override;
    void OnDash(const ActorMap& dicTarget) override;

    CVector3 m_vecAttackPos;
    std::shared_ptr<CRefProjectile> m_RefProjectile;
};

/// Its skill attack is a club strike on the ground next to it.
class CTonfa : public CActor {
private:
    void CalcDemageTargetProcSkill(CActor& actorRetTarget, const ActorMap& dicTarget) override;
};

}  // namespace BattleServer
