/*
 * Copies sheet rows into records, one column to one field, each cell converted to its field's
 * type.
 */
#include "data/item/manufacture_tables.h"

namespace BattleServer {

// The table is keyed by the grade, not by the item id that the grade gives.
void CRefItemDecomposition::SetRawData(const PVPServer::TableRow& _values) {
    m_nPartsGrade = _values["PartsGrade"];
    m_nRefItemID = _values["refItemID"];
    m_sCount = _values["count"];
}

void CRefItemCompound::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefItemID = _values["refItemID"];
    m_nCount = _values["count"];
    m_nRefUnitID = _values["refUnitID"];
}

void CRefManufacture::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_bType = _values["Type"];
    m_nRefManuID = _values["refManuID"];
    m_sCount = _values["count"];
    m_nNeedItemID = _values["needItemID"];
    m_sNeedItemCount = _values["needItemCount"];
}

// `m_bType` is the key here, so the amounts are looked up by type.
void CRefManufactureAppearProb::SetRawData(const PVPServer::TableRow& _values) {
    m_bType = _values["Type"];
    m_nMaxAmount = _values["MaxAmount"];
    m_nMinAmount = _values["MinAmount"];
}

}  // namespace BattleServer
