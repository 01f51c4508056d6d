// What a player can own and buy: goods, items, shop products, resets and packages.
#pragma once

#include "core/format.h"
#include "data/table/table_loader.h"
#include "net/common/ex_check.h"
#include "net/define/economy_enums.h"

namespace BattleServer {

/// A currency. Here and below, an "index" is a text id.
struct CRefItem_Goods {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nType = 0;
    int m_NameIndex = 0;
    int m_nExplainIndex = 0;
};

/// The columns of everything that can be bought, and bought again.
struct PricedRow {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nGrade = 0;
    int m_nExplainIndex = 0;
    NetDefine::MONEY_KIND m_MoneyKind{};
    int m_nBuyPrice = 0;
    int m_nRepurchase = 0;
    NetDefine::PURCHASE_TIME_LIMIT m_TimeLimit{};
    int m_nRepurchaseLimit = 0;
    NetDefine::MONEY_KIND m_RepurchaseMoney{};
    int m_nRepurchasePrice = 0;
};

struct CRefItem_Item : PricedRow {
    void SetRawData(const PVPServer::TableRow& _values);

    NetDefine::ITEM_PRODUCT_TYPE m_Type{};
    int m_nNameIndex = 0;
    /// Of a cube: its card pool, its effect, its cards, and how many of them are guaranteed.
    int m_nSummonType = 0;
    int m_nCube_Fx = 0;
    int m_nCount = 0;
    int m_nFixCount = 0;
    int m_nPurchase = 0;
    int m_nPurchase_Location = 0;
    int m_nFunction = 0;
    NetDefine::ITEM_FUNCTION m_Function{};
    /// What selling or using one gives.
    int m_nProvideItem = 0;
    int m_nProvideQuantity = 0;
};

struct CRefItem_Shop : PricedRow {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nType = 0;
    NetDefine::SHOP_ITEM_TYPE m_Type{};
    int m_NameIndex = 0;
    int m_nSummonType = 0;
    int m_nCube_Fx = 0;
    int m_nCount = 0;
    int m_nFixCount = 0;
    int m_nRequireCondition = 0;
    NetDefine::SHOP_REQUIRE_CONDITION m_RequireCondition{};
    int m_nConditionValue = 0;
    int m_nPurchase = 0;
    int m_nPurchaseLocation = 0;
    NetDefine::PURCHASE_LOCATION m_PurchaseLocation{};
    int m_nMoneyKind = 0;
    int m_nDiscountPer1 = 0;
    float m_fDiscountPer2 = 0;
    int m_nProvideItem1 = 0;
    int m_nPitemType1 = 0;
    NetDefine::ITEM_BASE m_PitemType1{};
    int m_nProvideQuantity1 = 0;
    int m_nProvideItem2 = 0;
    int m_nPitemType2 = 0;
    NetDefine::ITEM_BASE m_PitemType2{};
    int m_nProvideQuantity2 = 0;
    int m_nProvideItem3 = 0;
    int m_nPitemType3 = 0;
    NetDefine::ITEM_BASE m_PitemType3{};
    int m_nProvideQuantity3 = 0;
    int m_nAdditionalItem = 0;
    int m_nAdditionalType = 0;
    int m_nAdditionalQuantity = 0;
    int m_nSpackage = 0;
    int m_nSpackageType = 0;
    int m_nSPSupplyTime = 0;
    /// The store's product ids.
    std::string m_strPID_AOS;
    std::string m_strPID_IOS;
    int m_nProductValue = 0;
    /// The price factor that `m_fDiscountPer2` leaves.
    float m_fDiscountPer2Dec = 0;
};

/// The price of lifting a limit, such as the day's auto battles.
struct CRefItem_Reset : PricedRow {
    void SetRawData(const PVPServer::TableRow& _values);

    NetDefine::ITEM_PRODUCT_TYPE m_Type{};
    int m_NameIndex = 0;
    int m_nRequireCondition = 0;
    int m_nConditionValue = 0;
    int m_nNextReset = 0;
};

/// One line of a package's contents. Its id is the package's.
struct CRefItem_Spackage {
    void SetRawData(const PVPServer::TableRow& _values);

    int m_nRefID = 0;
    int m_nPitemType = 0;
    int m_nProvideItem = 0;
    int m_nProvideQuantity = 0;
    int m_nSupplyType = 0;
};

}  // namespace BattleServer

namespace PVPServer {

class CTableItem_Goods : public ReferencedTable<BattleServer::CRefItem_Goods> {
public:
    CTableItem_Goods()
        : ReferencedTable("Goods", "true == dicItemGoods.ContainsKey( refData.m_nRefID )",
                          "false == dicItemGoods.TryGetValue( nRefID, out refItem ) {0}") {}
    const Rows& dicItemGoods() const { return rows_; }
};

class CTableItem_Item : public ReferencedTable<BattleServer::CRefItem_Item> {
public:
    CTableItem_Item()
        : ReferencedTable("Item", "true == dicItemItem.ContainsKey( refData.m_nRefID )",
                          "false == dicItemItem.TryGetValue( nRefID, out refItem ) {0}") {}
    const Rows& dicItemItem() const { return rows_; }

    // Whether the item can be sold, bought or bought again. The prices are 0 where it cannot.
    bool GetSellPrice(int nRefID) const;
    bool GetSellPrice(int nRefID, int& nProvideItem, int& nProvideQuantity) const;
    bool GetBuyPrice(int nRefID, bool bRepurchase) const;
    bool GetBuyPrice(int nRefID, bool bRepurchase, NetDefine::MONEY_KIND& MoneyKind,
                     int& nBuyPrice) const;

    std::shared_ptr<BattleServer::CRefItem_Item> GetAutoGameTicket() const;
};

class CTableItem_Shop : public ReferencedTable<BattleServer::CRefItem_Shop> {
public:
    CTableItem_Shop()
        : ReferencedTable("ShopItem", "true == dicItemShop.ContainsKey( refData.m_nRefID )",
                          "false == dicItemShop.TryGetValue( nRefID, out refItem ) {0}") {}
    const Rows& dicItemShop() const { return rows_; }
    /// Whether the product can be bought, or bought again.
    bool GetBuyPrice(int nRefID, bool bRepurchase) const;
};

class CTableItem_Reset : public ReferencedTable<BattleServer::CRefItem_Reset> {
public:
    CTableItem_Reset()
        : ReferencedTable("Reset", "true == dicItemReset.ContainsKey( refData.m_nRefID )",
                          "false == dicItemReset.TryGetValue( nRefID, out refItem ) {0}") {}
    const Rows& dicItemReset() const { return rows_; }
    std::shared_ptr<BattleServer::CRefItem_Reset> GetAutoGameInitItem() const;
};

class CTableItem_Spackage : public CTableLoader {
public:
    using Lines = std::vector<std::shared_ptr<BattleServer::CRefItem_Spackage>>;

    void LoadFile(const std::string& strFileName);
    void Clear() { m_dicItemSpackage.Clear(); }

    const core::OrderedMap<int, Lines>& dicItemSpackage() const { return m_dicItemSpackage; }
    /// Null, and a log line, for an unknown package.
    const Lines* GetRefCard(int nRefID) const;

private:
    void parse_record_row(const TableRow& dicData, const std::string& strSheet) override;

    core::OrderedMap<int, Lines> m_dicItemSpackage;
};

}  // namespace PVPServer
