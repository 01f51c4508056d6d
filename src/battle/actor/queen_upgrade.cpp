/*
 * Groups the upgrade rows of one Queen by grade and prices each grade as the sum of its rows.
 * `Create` fills the groups, and the current grade then selects the next one to buy.
 */
#include "battle/actor/queen_upgrade.h"

#include <limits>

#include "battle/session/card.h"
#include "core/format.h"
#include "net/common/ex_check.h"

namespace BattleServer {

bool CQueenUpgradeGrade::Insert(uint8_t bGrade,
                                const std::shared_ptr<CRefQueenUpgrade>& RefQueenUpgrade) {
    // A row already present is logged and refused before the price is touched, so it is not
    // charged twice. Rows costing 30 and 20 make a grade of 50.
    if (!m_dicQueenUpgradeGrade.TryAdd(RefQueenUpgrade->m_nRefID, RefQueenUpgrade)) {
        CommonSvr::CExCheck::AssertXLog(
            false, core::Format(
                       "true == m_dicQueenUpgradeGrade.ContainsKey( RefQueenUpgrade.m_nRefID ) {0}",
                       RefQueenUpgrade->m_nRefID));
        return false;
    }
    m_bGrade = bGrade;
    m_sTotUseCost = static_cast<int16_t>(m_sTotUseCost + RefQueenUpgrade->m_sUseCost);
    return true;
}

void CQueenUpgrade::Create(int nQueenRefID) {
    for (const auto& [id, row] :
         CSingleton<PVPServer::CTableQueenUpgrade>::Instance().dicQueenUpgrade()) {
        if (row->m_nQueenRefID != nQueenRefID || !row->m_RefQueenUpgradeType) continue;
        m_dicQueenUpgradeGrade[row->m_bGrade].Insert(row->m_bGrade, row);
    }
}

const CQueenUpgradeGrade* CQueenUpgrade::GetQueenUpgradeGrade() const {
    // The current grade starts at 0, so the first purchase is grade 1. A gap in the numbering ends
    // the upgrades just as the last grade does.
    const auto next = m_dicQueenUpgradeGrade.find(m_bCurGrade + 1);
    return next == m_dicQueenUpgradeGrade.end() ? nullptr : &next->second;
}

int16_t CQueenUpgrade::GetNextCost(const PVPServer::CCard& card) const {
    const CQueenUpgradeGrade* next = GetQueenUpgradeGrade();
    return next ? card.Discounted(next->m_sTotUseCost) : std::numeric_limits<int16_t>::max();
}

}  // namespace BattleServer
