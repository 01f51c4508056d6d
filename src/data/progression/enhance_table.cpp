/*
 * Reads the cost of each enhancement level and ties each card's level to it. Costs are matched by
 * grade and level instead of by row id, and card rows with the same pair share one cost object.
 * Linking runs at the end of the card table's load and reads the process-wide cost table.
 */
#include "data/progression/enhance_table.h"

#include "core/numeric.h"

namespace BattleServer {

void CRefEnhanceCost::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_sGrade = _values["Grade"];
    m_sEnhance = _values["Enhance"];
    m_nNeedGold = _values["NeedGold"];
    m_sNeedCardCount = _values["NeedCardCount"];
    m_fEffectEnergyRate = _values["EffectEnergyRate"];
    m_fReduceCoolTime = _values["ReduceCoolTime"];
}

int16_t CRefEnhanceCost::GetCalcCost(int16_t price) const {
    const auto full = static_cast<float>(price);
    // The rate is a percentage, and dividing by -100 turns it into a deduction. A price of 7 at a
    // rate of 10 gives 7 - 0.7 = 6.3, which is charged as 6.
    return core::Truncate<int16_t>(full + full * m_fEffectEnergyRate / -100);
}

void CRefEnhance::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nRefCardID = _values["refCardID"];
    m_sEnhance = _values["Enhance"];
    m_sGrade = _values["Grade"];
}

void CRefEnhanceAwaken::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nRefCardID = _values["refCardID"];
    m_nRequireEnhance = _values["RequireEnhance"];
    m_nNeedItem1 = _values["NeedItem1"];
    m_nNeedItemCount1 = _values["NeedItemCount1"];
}

}  // namespace BattleServer

namespace PVPServer {

using namespace BattleServer;

std::shared_ptr<CRefEnhanceCost> CTableEnhanceCost::GetRefEnhanceCost(int16_t sGrade,
                                                                      int16_t sEnhance) const {
    // The pair is not the table's key, so this searches the rows and gives null when none matches.
    return FindFirst([&](const CRefEnhanceCost& row) {
        return row.m_sGrade == sGrade && row.m_sEnhance == sEnhance;
    });
}

std::shared_ptr<CRefEnhanceCost> CTableEnhanceCost::GetRefCard(int nRefID) const {
    return FindOrLog(nRefID, "false == dicEnhanceCost.TryGetValue( nRefID, out refEnhance ) {0}");
}

void CTableEnhance::LoadFile(const std::string& strFileName) {
    RowTable::LoadFile(strFileName);
    MakeTablePointer();
}

void CTableEnhance::MakeTablePointer() {
    const CTableEnhanceCost& costs = CSingleton<CTableEnhanceCost>::Instance();
    for (const auto& [id, row] : rows_) {
        // A failed lookup leaves the row's present cost object in place, which keeps the pointer
        // non-null for callers.
        if (auto cost = costs.GetRefEnhanceCost(row->m_sGrade, row->m_sEnhance))
            row->m_refEnhanceCost = std::move(cost);
    }
}

// This overload takes a card id and a level, while the one with a single argument takes the id of
// the row itself.
std::shared_ptr<CRefEnhance> CTableEnhance::GetRefCard(int nRefCardID, uint8_t bEnhance) const {
    return FindFirst([&](const CRefEnhance& row) {
        return row.m_nRefCardID == nRefCardID && row.m_sEnhance == bEnhance;
    });
}

std::shared_ptr<CRefEnhance> CTableEnhance::GetRefCard(int nRefID) const {
    return FindOrLog(nRefID, "false == m_dicEnhance.TryGetValue( nRefID, out refEnhance ) {0}");
}

}  // namespace PVPServer
