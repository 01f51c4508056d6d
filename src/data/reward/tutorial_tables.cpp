/*
 * Copies the cells of a starting deck card or a tutorial step into its row, converting each to its
 * field's type.
 */
#include "data/reward/tutorial_tables.h"

namespace BattleServer {

void CRefTutorialPlayerDeck::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_CardType = _values["CardType"];
    m_bEnhance = _values["Enhance"];
    m_bSlot = _values["Slot"];
}

void CRefTutorialPlayIndex::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
}

}  // namespace BattleServer
