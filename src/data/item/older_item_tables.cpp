/*
 * Reads rows of the older item sheets and answers from them whether an item can be sold or bought.
 * Items and buying prices share the columns of `PurchaseTerms`, while selling prices have a record
 * of their own. Yes/no columns become bools while reading, so the queries need not compare with
 * `kYes`. The longer price queries run the short ones first and fetch the row again for the
 * values.
 */
#include "data/item/older_item_tables.h"

namespace BattleServer {

namespace {

// Any number but `kYes` counts as no.
bool IsYes(const PVPServer::TableCell& cell) { return cell.As<int>() == PVPServer::kYes; }

}  // namespace

void PurchaseTerms::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nExplainIndex = _values["ExplainIndex"];
    m_MoneyKind = _values["Money_Kind"];
    m_nBuyPrice = _values["Buy_Price"];
    m_bRepurchase = IsYes(_values["Repurchase"]);
    m_TimeLimit = _values["Time_Limit"];
    m_sRepurchaseLimit = _values["Repurchase_Limit"];
    m_RepurchaseMoney = _values["Repurchase_Money"];
    m_nRepurchasePrice = _values["Repurchase_Price"];
    m_nProvideItem1 = _values["Provide_Item1"];
    m_nProvideQuantity1 = _values["Provide_Quantity1"];
    m_nProvideItem2 = _values["Provide_Item2"];
    m_nProvideQuantity2 = _values["Provide_Quantity2"];
    m_nProvideItem3 = _values["Provide_Item3"];
    m_nProvideQuantity3 = _values["Provide_Quantity3"];
    m_nAdditionalItem = _values["Additional_Item"];
    m_nAdditionalQuantity = _values["Additional_Quantity"];
}

// The base part needs its own call, as the functions are not virtual; without it the id and the
// prices stay at their defaults.
void CRefItem::SetRawData(const PVPServer::TableRow& _values) {
    PurchaseTerms::SetRawData(_values);
    m_ProductType = _values["type"];
    m_bPurchase = IsYes(_values["Purchase"]);
    m_bSell = IsYes(_values["Sell"]);
    m_sSalesLocation = _values["Sell_Location"];
    m_nProvideItem = _values["Provide_Item"];
}

void CRefItemPriceBuy::SetRawData(const PVPServer::TableRow& _values) {
    PurchaseTerms::SetRawData(_values);
    // The product type is in `productType` here, but in `type` for `CRefItem`.
    m_ProductType = _values["productType"];
    m_bSales = IsYes(_values["Sales"]);
    m_sSalesLocation = _values["Sales_Location"];
}

void CRefItemPriceSell::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nExplainIndex = _values["ExplainIndex"];
    m_bSell = IsYes(_values["Sell"]);
    m_sSellLocation = _values["Sell_Location"];
    m_nProvideItem = _values["Provide_Item"];
    m_nProvideQuantity = _values["Provide_Quantity"];
    m_nStageRefID1 = _values["Stage_refId1"];
    m_nStageRefID2 = _values["Stage_refId2"];
}

}  // namespace BattleServer

namespace PVPServer {

using NetDefine::ITEM_PRODUCT_TYPE;
using NetDefine::MONEY_KIND;

bool CTableItem_NotUse::GetSellPrice(int nRefID) const {
    const auto item = GetRefCard(nRefID);
    return item && item->m_bSell;
}

bool CTableItem_NotUse::GetSellPrice(int nRefID, int& nProvideItem, int& nProvideQuantity) const {
    const bool sells = GetSellPrice(nRefID);
    // A true `sells` proves that the row exists, so the result of `Find` is used without a null
    // check.
    nProvideItem = sells ? Find(nRefID)->m_nProvideItem : 0;
    nProvideQuantity = sells ? Find(nRefID)->m_nProvideQuantity1 : 0;
    return sells;
}

bool CTableItem_NotUse::GetBuyPrice(int nRefID, bool bRepurchase) const {
    const auto item = GetRefCard(nRefID);
    return item && (bRepurchase ? item->m_bRepurchase : item->m_bPurchase);
}

bool CTableItem_NotUse::GetBuyPrice(int nRefID, bool bRepurchase, MONEY_KIND& MoneyKind,
                                    int& nBuyPrice) const {
    // Cleared first, so that a refusal leaves NONE and 0 rather than the caller's old values.
    MoneyKind = MONEY_KIND::NONE;
    nBuyPrice = 0;
    if (!GetBuyPrice(nRefID, bRepurchase)) return false;
    const auto item = Find(nRefID);
    // With `bRepurchase` both values come from the repurchase columns: a buy price of 100 and a
    // repurchase price of 150 give 150, otherwise 100.
    MoneyKind = bRepurchase ? item->m_RepurchaseMoney : item->m_MoneyKind;
    nBuyPrice = bRepurchase ? item->m_nRepurchasePrice : item->m_nBuyPrice;
    return true;
}

std::shared_ptr<BattleServer::CRefItem> CTableItem_NotUse::GetAutoGameTicket() const {
    return FindFirst(
        [](const auto& row) { return row.m_ProductType == ITEM_PRODUCT_TYPE::AUTO_GAME_TICKET; });
}

// Searches by product type, so the caller needs no id; if several rows match, only one is
// returned.
std::shared_ptr<BattleServer::CRefItemPriceBuy> CTableItemPriceBuy_NotUse::GetAutoGameInitItem()
    const {
    return FindFirst(
        [](const auto& row) { return row.m_ProductType == ITEM_PRODUCT_TYPE::AUTO_GAME_INIT; });
}

}  // namespace PVPServer
