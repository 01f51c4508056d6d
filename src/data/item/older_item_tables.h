// The item tables in their older layout, where prices have sheets of their own. The table pack has
// none of these sheets.
#pragma once

#include "data/table/table_loader.h"
#include "net/define/economy_enums.h"

namespace BattleServer {

/// The columns that an item and a buying price have in common.
struct PurchaseTerms {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nExplainIndex = 0;
    NetDefine::MONEY_KIND m_MoneyKind{};
    int m_nBuyPrice = 0;
    bool m_bRepurchase = false;
    NetDefine::PURCHASE_TIME_LIMIT m_TimeLimit{};
    int16_t m_sRepurchaseLimit = 0;
    NetDefine::MONEY_KIND m_RepurchaseMoney{};
    int m_nRepurchasePrice = 0;
    int m_nProvideItem1 = 0, m_nProvideQuantity1 = 0;
    int m_nProvideItem2 = 0, m_nProvideQuantity2 = 0;
    int m_nProvideItem3 = 0, m_nProvideQuantity3 = 0;
    int m_nAdditionalItem = 0, m_nAdditionalQuantity = 0;
};

struct CRefItem : PurchaseTerms {
    void SetRawData(const PVPServer::TableRow& _values);

    NetDefine::ITEM_PRODUCT_TYPE m_ProductType{};
    bool m_bPurchase = false;
    bool m_bSell = false;
    int16_t m_sSalesLocation = 0;
    /// What selling one gives.
    int m_nProvideItem = 0;
};

struct CRefItemPriceBuy : PurchaseTerms {
    void SetRawData(const PVPServer::TableRow& _values);

    NetDefine::ITEM_PRODUCT_TYPE m_ProductType{};
    bool m_bSales = false;
    int16_t m_sSalesLocation = 0;
};

struct CRefItemPriceSell {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nExplainIndex = 0;
    bool m_bSell = false;
    int16_t m_sSellLocation = 0;
    int m_nProvideItem = 0, m_nProvideQuantity = 0;
    int m_nStageRefID1 = 0, m_nStageRefID2 = 0;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableItem_NotUse : public ReferencedTable<BattleServer::CRefItem> {
public:
    CTableItem_NotUse()
        : ReferencedTable("All", "true == dicItem.ContainsKey( refData.m_nRefID )",
                          "false == dicItem.TryGetValue( nRefID, out refItem ) {0}") {}

    // Whether the item can be sold, bought or bought again. The prices are 0 where it cannot.
    bool GetSellPrice(int nRefID) const;
    /// The quantity is the first of the item's three.
    bool GetSellPrice(int nRefID, int& nProvideItem, int& nProvideQuantity) const;
    bool GetBuyPrice(int nRefID, bool bRepurchase) const;
    bool GetBuyPrice(int nRefID, bool bRepurchase, NetDefine::MONEY_KIND& MoneyKind,
                     int& nBuyPrice) const;

    std::shared_ptr<BattleServer::CRefItem> GetAutoGameTicket() const;
};

class CTableItemPriceBuy_NotUse : public RowTable<BattleServer::CRefItemPriceBuy> {
public:
    CTableItemPriceBuy_NotUse()
        : RowTable("Buy", "true == dicItemPriceBuy.ContainsKey( refData.m_nRefID )") {}

    /// Adds to the rows that it has.
    void LoadFile(const std::string& strFileName) { CTableLoader::LoadFile(strFileName, "Buy"); }
    std::shared_ptr<BattleServer::CRefItemPriceBuy> GetAutoGameInitItem() const;
};

class CTableItemPriceSell_NotUse : public RowTable<BattleServer::CRefItemPriceSell> {
public:
    CTableItemPriceSell_NotUse()
        : RowTable("Sell", "true == dicItemPriceSell.ContainsKey( refData.m_nRefID )") {}

    /// Adds to the rows that it has.
    void LoadFile(const std::string& strFileName) { CTableLoader::LoadFile(strFileName, "Sell"); }
};

}  // namespace PVPServer
