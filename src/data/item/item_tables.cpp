/*
 * Fills one record from each sheet row, then answers whether an item or product can be sold or
 * bought, and for items at what price. Records with prices fill their `PricedRow` part first and
 * then their own columns. The queries look a row up by id, or by product type for the auto-game
 * entries, and turn a missing row into false. Packages stand apart, as one id holds a list of
 * lines.
 */
#include "data/item/item_tables.h"

namespace BattleServer {

void CRefItem_Goods::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nType = _values["type"];
    m_NameIndex = _values["NameIndex"];
    m_nExplainIndex = _values["ExplainIndex"];
}

void PricedRow::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nGrade = _values["grade"];
    m_nExplainIndex = _values["ExplainIndex"];
    m_MoneyKind = _values["Money_Kind"];
    m_nBuyPrice = _values["Buy_Price"];
    m_nRepurchase = _values["Repurchase"];
    m_TimeLimit = _values["Time_Limit"];
    m_nRepurchaseLimit = _values["Repurchase_Limit"];
    m_RepurchaseMoney = _values["Repurchase_Money"];
    m_nRepurchasePrice = _values["Repurchase_Price"];
}

// The base call is explicit because `SetRawData` is not virtual and this one hides it; without it
// the id, grade and prices would stay 0.
void CRefItem_Item::SetRawData(const PVPServer::TableRow& _values) {
    PricedRow::SetRawData(_values);
    m_Type = _values["type"];
    m_nNameIndex = _values["NameIndex"];
    m_nSummonType = _values["SummonType"];
    m_nCube_Fx = _values["Cube_Fx"];
    m_nCount = _values["Count"];
    m_nFixCount = _values["Fix_Count"];
    m_nPurchase = _values["Purchase"];
    m_nPurchase_Location = _values["Pruchase_Location"];
    m_nFunction = _values["Function"];
    m_Function = _values["Function"];
    m_nProvideItem = _values["Provide_Item"];
    m_nProvideQuantity = _values["Provide_Quantity"];
}

// Several columns are kept twice, as a plain number and as an enum, so both fields of a pair must
// be read from the same column. The enum of `Money_Kind` is in `PricedRow`.
void CRefItem_Shop::SetRawData(const PVPServer::TableRow& _values) {
    PricedRow::SetRawData(_values);
    m_nType = _values["type"];
    m_Type = _values["type"];
    m_NameIndex = _values["NameIndex"];
    m_nSummonType = _values["SummonType"];
    m_nCube_Fx = _values["Cube_Fx"];
    m_nCount = _values["Count"];
    m_nFixCount = _values["Fix_Count"];
    m_nRequireCondition = _values["Require_Condition"];
    m_RequireCondition = _values["Require_Condition"];
    m_nConditionValue = _values["Condition_Value"];
    m_nPurchase = _values["Purchase"];
    m_nPurchaseLocation = _values["Pruchase_Location"];
    m_PurchaseLocation = _values["Pruchase_Location"];
    m_nMoneyKind = _values["Money_Kind"];
    m_nDiscountPer1 = _values["DiscountPer1"];
    m_fDiscountPer2 = _values["DiscountPer2"];
    m_nProvideItem1 = _values["Provide_Item1"];
    m_nPitemType1 = _values["Pitem_Type1"];
    m_PitemType1 = _values["Pitem_Type1"];
    m_nProvideQuantity1 = _values["Provide_Quantity1"];
    m_nProvideItem2 = _values["Provide_Item2"];
    m_nPitemType2 = _values["Pitem_Type2"];
    m_PitemType2 = _values["Pitem_Type2"];
    m_nProvideQuantity2 = _values["Provide_Quantity2"];
    m_nProvideItem3 = _values["Provide_Item3"];
    m_nPitemType3 = _values["Pitem_Type3"];
    m_PitemType3 = _values["Pitem_Type3"];
    m_nProvideQuantity3 = _values["Provide_Quantity3"];
    m_nAdditionalItem = _values["Additional_Item"];
    m_nAdditionalType = _values["Aitem_Type"];
    m_nAdditionalQuantity = _values["Additional_Quantity"];
    m_nSpackage = _values["Spackage"];
    m_nSpackageType = _values["SpackageType"];
    m_nSPSupplyTime = _values["SupplyTime"];
    m_strPID_AOS = _values["Android"].Text();
    m_strPID_IOS = _values["Apple"].Text();
    m_nProductValue = _values["Product_Value"];
    // Must follow the read of `m_fDiscountPer2`. That field is a float, so the division keeps its
    // fraction: 15 gives (100 - 15) / 100 = 0.85, and 0 gives 1, the full price.
    m_fDiscountPer2Dec = (100 - m_fDiscountPer2) / 100;
}

void CRefItem_Reset::SetRawData(const PVPServer::TableRow& _values) {
    PricedRow::SetRawData(_values);
    m_Type = _values["type"];
    m_NameIndex = _values["NameIndex"];
    m_nRequireCondition = _values["Require_Condition"];
    m_nConditionValue = _values["Condition_Value"];
    m_nNextReset = _values["NextReset"];
}

void CRefItem_Spackage::SetRawData(const PVPServer::TableRow& _values) {
    m_nRefID = _values["refID"];
    m_nPitemType = _values["Pitem_Type"];
    m_nProvideItem = _values["Provide_Item"];
    m_nProvideQuantity = _values["Provide_Quantity"];
    m_nSupplyType = _values["Supply_Type"];
}

}  // namespace BattleServer

namespace PVPServer {

namespace {

using namespace NetDefine;

constexpr char kNoSuchItem[] = "false == m_dicItemItem.TryGetValue( nRefID, out refItem ) {0}";

// Takes a null row as not on sale. It is a template because item and shop rows each declare their
// own `m_nPurchase`, outside `PricedRow`. Only `kYes` counts, so any other number in the column
// means no.
bool IsOnSale(const auto& row, bool again) {
    return row && (again ? row->m_nRepurchase : row->m_nPurchase) == kYes;
}

}  // namespace

bool CTableItem_Item::GetSellPrice(int nRefID) const {
    const auto item = FindOrLog(
        nRefID, "GetSellPrice false == m_dicItemItem.TryGetValue( nRefID, out refItem ) {0}");
    return item && item->m_Function == ITEM_FUNCTION::SELL;
}

// Both outputs are written on every path, so a caller's old values never survive a miss. A row
// with function SELL, item 7 and quantity 50 gives 7, 50 and true; with another function it gives
// 0, 0 and false.
bool CTableItem_Item::GetSellPrice(int nRefID, int& nProvideItem, int& nProvideQuantity) const {
    const auto item = FindOrLog(nRefID, kNoSuchItem);
    const bool sells = item && item->m_Function == ITEM_FUNCTION::SELL;
    nProvideItem = sells ? item->m_nProvideItem : 0;
    nProvideQuantity = sells ? item->m_nProvideQuantity : 0;
    return sells;
}

bool CTableItem_Item::GetBuyPrice(int nRefID, bool bRepurchase) const {
    return IsOnSale(GetRefCard(nRefID), bRepurchase);
}

bool CTableItem_Item::GetBuyPrice(int nRefID, bool bRepurchase, MONEY_KIND& MoneyKind,
                                  int& nBuyPrice) const {
    // Set before the check, so that the early return leaves no currency and a price of 0.
    MoneyKind = MONEY_KIND::NONE;
    nBuyPrice = 0;
    const auto item = GetRefCard(nRefID);
    if (!IsOnSale(item, bRepurchase)) return false;
    // First purchase and repurchase have separate currencies and prices: with a buy price of 100
    // and a repurchase price of 150, `bRepurchase` gives 150.
    MoneyKind = bRepurchase ? item->m_RepurchaseMoney : item->m_MoneyKind;
    nBuyPrice = bRepurchase ? item->m_nRepurchasePrice : item->m_nBuyPrice;
    return true;
}

std::shared_ptr<BattleServer::CRefItem_Item> CTableItem_Item::GetAutoGameTicket() const {
    return FindFirst(
        [](const auto& row) { return row.m_Type == ITEM_PRODUCT_TYPE::AUTO_GAME_TICKET; });
}

bool CTableItem_Shop::GetBuyPrice(int nRefID, bool bRepurchase) const {
    return IsOnSale(
        FindOrLog(nRefID, "false == m_dicItemShop.TryGetValue( nRefID, out refItem ) {0}"),
        bRepurchase);
}

std::shared_ptr<BattleServer::CRefItem_Reset> CTableItem_Reset::GetAutoGameInitItem() const {
    return FindFirst(
        [](const auto& row) { return row.m_Type == ITEM_PRODUCT_TYPE::AUTO_GAME_INIT; });
}

void CTableItem_Spackage::LoadFile(const std::string& strFileName) {
    // Needed because rows are appended: without it, loading a package of three lines twice would
    // leave six.
    Clear();
    CTableLoader::LoadFile(strFileName, "Spackage");
}

// The pointer leads into the table's own map, so it must not be kept past `Clear` or `LoadFile`. A
// list that is found has at least one line, since lists are made only to take a line.
const CTableItem_Spackage::Lines* CTableItem_Spackage::GetRefCard(int nRefID) const {
    const Lines* lines = m_dicItemSpackage.Find(nRefID);
    if (!lines)
        LogMissingRow("false == dicItemSpackage.TryGetValue( nRefID, out refItem ) {0}", nRefID);
    return lines;
}

void CTableItem_Spackage::parse_record_row(const TableRow& dicData, const std::string&) {
    const auto line = ReadRow<BattleServer::CRefItem_Spackage>(dicData);
    // A repeated id is normal here: rows with ids 12, 12 and 15 make a list of two and a list of
    // one.
    m_dicItemSpackage[line->m_nRefID].push_back(line);
}

}  // namespace PVPServer
