/*
 * Links each Queen upgrade to the type that holds its effect, then sums prices and effects over
 * the matching rows. Linking must come after both tables are loaded and before totals are asked
 * for, since unlinked rows are skipped there. Prices do not depend on it.
 */
#include "data/progression/queen_upgrade_table.h"

#include "net/common/ex_check.h"

namespace BattleServer {

void CRefQueenUpgradeType::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_UpgradeType = _values["UpgradeType"];
    m_fValue = _values["value"];
    m_fDuration = _values["duration"];
}

void CRefQueenUpgrade::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nTypeRefID = _values["TypeRefID"];
    m_sUseCost = _values["useCost"];
    m_nQueenRefID = _values["QueenRefID"];
    m_bGrade = _values["Grade"];
}

}  // namespace BattleServer

namespace PVPServer {

void CTableQueenUpgrade::MakeTablePointer(const CTableQueenUpgradeType* QueenUpgradeType) {
    if (!QueenUpgradeType) QueenUpgradeType = &CSingleton<CTableQueenUpgradeType>::Instance();
    for (const auto& [id, row] : rows_) {
        // The result is stored even when it is null, so linking again with another table leaves no
        // pointer to the earlier one.
        row->m_RefQueenUpgradeType = QueenUpgradeType->Find(row->m_nTypeRefID);
        CommonSvr::CExCheck::AssertXLog(row->m_RefQueenUpgradeType != nullptr,
                                        "null == m_RefQueenUpgradeType");
    }
}

int16_t CTableQueenUpgrade::GetUpgradeEnerygy(int nQueenRefID, uint8_t bGrade) const {
    // The optional keeps a grade that costs 0 apart from one that does not exist. Two rows costing
    // 2 and 3 give 5, while no matching row gives -1.
    std::optional<int> price;
    for (const auto& [id, row] : rows_) {
        if (row->m_nQueenRefID == nQueenRefID && row->m_bGrade == bGrade)
            price = price.value_or(0) + row->m_sUseCost;
    }
    return static_cast<int16_t>(price.value_or(-1));
}

float CTableQueenUpgrade::GetTotalValue(int nCardRefID,
                                        NetDefine::QUEEN_UPGRADE_TYPE UpgradType) const {
    float total = 0;
    for (const auto& [id, row] : rows_) {
        const auto& type = row->m_RefQueenUpgradeType;
        // Grade is not compared, so the values of all the Queen's grades are added together.
        if (row->m_nQueenRefID == nCardRefID && type && type->m_UpgradeType == UpgradType)
            total += type->m_fValue;
    }
    return total;
}

}  // namespace PVPServer
