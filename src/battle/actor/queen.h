// A team's head-quarters, which stands still and holds the energy that pays for cards.
#pragma once

#include "battle/actor/actor.h"
#include "battle/actor/queen_upgrade.h"

namespace BattleServer {

class CActorQueen : public CActor {
public:
    void CreateUnit(std::shared_ptr<PVPServer::CCard> cardQueen, int nUnitIdx,
                    const CVector3& vecPosition, CTeam& team);
    /// Once per tick, in place of the state machine.
    void OnUpdate();

    /// Adds nothing while the gain is blocked, and never more than fits.
    void AddEnergy(float fAddEnerge);
    /// The energy as players see it.
    int WholeEnergy() const { return core::Truncate(m_fEnergy); }
    /// Returns the new total of what the upgrade raises.
    float ApplyUpgrade(const CRefQueenUpgradeType& upgrade);
    std::shared_ptr<CRefQueen> RefQueen() const;

    float m_fEnergy = 0;
    int m_nMaxEnergy = 0;
    /// Per second.
    float m_fEnergyRegen = 0;
    CQueenUpgrade m_QueenUpgrade;
    float m_fUserSkillEnergyRegenRate = 1;
    bool m_bEnableEnergyRegenBlock = false;
};

}  // namespace BattleServer
