/*
 * Sets up a team's Queen from her card's row, then lets her energy grow tick by tick up to a
 * maximum. `CreateUnit` must come first, as it fills in the energy, its limit and its rate, which
 * `OnUpdate` and `ApplyUpgrade` go on to change.
 */
#include "battle/actor/queen.h"

#include <algorithm>

#include "battle/room/battle_room.h"
#include "battle/session/card.h"
#include "core/format.h"
#include "net/common/ex_check.h"

namespace BattleServer {

void CActorQueen::CreateUnit(std::shared_ptr<PVPServer::CCard> cardQueen, int nUnitIdx,
                             const CVector3& vecPosition, CTeam& team) {
    const auto row = cardQueen ? cardQueen->QueenRow() : nullptr;
    if (!row) {
        CommonSvr::CExCheck::AssertXLog(false, core::Format("null == cardQueen {0}", nUnitIdx));
        throw core::Error("a team has no Queen");
    }
    // The row was fetched above because the card is moved away here. She stands still, so the same
    // position is passed twice.
    CActor::CreateUnit(std::move(cardQueen), nUnitIdx, row, team, vecPosition, vecPosition);
    m_fEnergy = static_cast<float>(row->m_nInitEnergy);
    m_nMaxEnergy = row->m_nMaxEnergy;
    m_fEnergyRegen = row->m_fEnergyRegen;
    m_QueenUpgrade.Create(row->m_nRefID);
}

void CActorQueen::OnUpdate() {
    if (m_MyTeam->m_BattleRoom->m_TutoPause == TUTORIAL_PAUSE::PAUSE_OTHTER_CREATE) return;
    // `TICK_RATE` turns the gain per second into that of one tick.
    AddEnergy(m_fEnergyRegen * CBattleTime::TICK_RATE * m_fUserSkillEnergyRegenRate);
    if (GetState() == UNIT_STATE::CREATE) ExecuteIdle();
}

void CActorQueen::AddEnergy(float fAddEnerge) {
    if (m_bEnableEnergyRegenBlock) return;
    m_fEnergy = std::min(m_fEnergy + fAddEnerge, static_cast<float>(m_nMaxEnergy));
}

float CActorQueen::ApplyUpgrade(const CRefQueenUpgradeType& upgrade) {
    switch (upgrade.m_UpgradeType) {
        case QUEEN_UPGRADE_TYPE::MAX_ENERGY:
            // Raises the limit alone; the energy already held stays as it is.
            m_nMaxEnergy += core::Truncate(upgrade.m_fValue);
            return static_cast<float>(m_nMaxEnergy);
        case QUEEN_UPGRADE_TYPE::ENERGY_REGEN: return m_fEnergyRegen += upgrade.m_fValue;
        default: return 0;
    }
}

std::shared_ptr<CRefQueen> CActorQueen::RefQueen() const { return m_Card->QueenRow(); }

}  // namespace BattleServer
