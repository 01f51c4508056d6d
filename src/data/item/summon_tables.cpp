/*
 * Builds pools of cards from sheet rows and gives each card its weight. Rows are first grouped by
 * type, then a separate linking step looks the weights up in the process-wide probability table.
 * That table must therefore be loaded before the linking step runs.
 */
#include "data/item/summon_tables.h"

namespace BattleServer {

using PVPServer::kYes;

void CRefSummon::SetRawData(const PVPServer::TableRow& _values) {
    m_nType = _values["Type"];
    m_nRefUnitID = _values["refUnitID"];
    m_nGrade = _values["Grade"];
    m_nProbability = _values["Probability"];
}

void CRefSummonProbability::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_fProbability = _values["Probability"];
}

void CRefSummonCost::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nNameIndex = _values["nameIndex"];
    m_bPurchase = _values["Pruchase"].As<int>() == kYes;
    m_MoneyType = _values["moneyType"];
    m_nCount = _values["count"];
    m_nCost = _values["cost"];
    m_OpenCond = _values["openCondition"];
    m_nStageNo = _values["stageNo"];
    m_nFixCount = _values["FixCount"];
}

}  // namespace BattleServer

namespace PVPServer {

float CTableSummonProbability::GetProbability(int nRefID) const {
    const auto row = Find(nRefID);
    // A card whose weight row is missing gets 0, so it adds nothing to its pool's total.
    return row ? row->m_fProbability : 0;
}

void CTableSummon::LoadFile(const std::string& strFileName) {
    Clear();
    CTableLoader::LoadFile(strFileName, sheet_);
}

void CTableSummon::Clear() {
    m_dicSummonAll.Clear();
    m_dicSummonShop.Clear();
}

void CTableSummon::MakeTablePointer() {
    const auto& weights = CSingleton<CTableSummonProbability>::Instance();
    for (const auto& [type, pool] : m_dicSummonAll) {
        for (const auto& card : pool->m_listSummon) {
            card->m_fProbability = weights.GetProbability(card->m_nProbability);
            // The total grows from its present value, so a second pass over the same pools would
            // count each card twice.
            pool->m_fTotalProbability += card->m_fProbability;
        }
    }
    // The copy holds the same pool pointers, so a change to a pool shows through both maps.
    m_dicSummonShop = m_dicSummonAll;
}

void CTableSummon::parse_record_row(const TableRow& dicData, const std::string&) {
    const auto card = ReadRow<BattleServer::CRefSummon>(dicData);
    auto& pool = m_dicSummonAll[card->m_nType];
    // Indexing has just inserted a null pointer for a new type; the reference fills that slot in
    // place.
    if (!pool) pool = std::make_shared<CSummonType>(CSummonType{card->m_nType});
    pool->m_listSummon.push_back(card);
}

}  // namespace PVPServer
