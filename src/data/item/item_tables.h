// The tables of items, reset items and shop rows.
#pragma once

#include <memory>
#include <string>

#include "core/log.h"
#include "data/table/singleton.h"
#include "net/define/economy_enums.h"

namespace BattleServer {

struct CRefItem_Item {
    int m_nRefID = 0, m_nExplainIndex = 0, m_nProvideQuantity = 0;
};
struct CRefItem_Reset {
    NetDefine::MONEY_KIND m_MoneyKind{};
    int m_nBuyPrice = 0;
};
struct CRefItem_Shop {
    int m_nRefID = 0, m_nBuyPrice = 0;
    std::string m_strPID_AOS;
};

}  // namespace BattleServer

namespace PVPServer {

struct CTableItem_Item {
    std::shared_ptr<BattleServer::CRefItem_Item> GetRefCard(int) { return NOT_BUILT(), nullptr; }
};
struct CTableItem_Reset {
    std::shared_ptr<BattleServer::CRefItem_Reset> GetRefCard(int) { return NOT_BUILT(), nullptr; }
};
struct CTableItem_Shop {
    std::shared_ptr<BattleServer::CRefItem_Shop> GetRefCard(int) { return NOT_BUILT(), nullptr; }
};

}  // namespace PVPServer
