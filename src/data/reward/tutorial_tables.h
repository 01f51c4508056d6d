// The deck that a new player starts with, and the tutorial's steps. Only a server loads these.
#pragma once

#include "data/table/table_loader.h"
#include "net/define/battle_enums.h"

namespace BattleServer {

/// One card; its id is the card's.
struct CRefTutorialPlayerDeck {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    NetDefine::CARD_TYPE m_CardType{};
    uint8_t m_bEnhance = 0;
    uint8_t m_bSlot = 0;
};

struct CRefTutorialPlayIndex {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableTutorialPlayerDeck : public RowTable<BattleServer::CRefTutorialPlayerDeck> {
public:
    CTableTutorialPlayerDeck()
        : RowTable("PlayerDeck", "true == m_dicTutorialPlayerDeck.ContainsKey") {}
    const Rows& dicTutorialPlayerDeck() const { return rows_; }
};

class CTableTutorialPlayIndex : public RowTable<BattleServer::CRefTutorialPlayIndex> {
public:
    CTableTutorialPlayIndex() : RowTable("Index", "true == m_dicTutorialPlayIndex.ContainsKey") {}
    const Rows& dicTutorialPlayIndex() const { return rows_; }
};

}  // namespace PVPServer
