// The game server's records: goods, shop and store-purchase.
#pragma once

#include "net/define/constants.h"
#include "net/packet/record.h"

namespace Protocol::CGamePacket {

using namespace NetworkLib;

/// An amount of one kind of goods.
struct CGoodsInfo : CNetObjTypeBase {
    /// A `GOODS_TYPE`: 14000 gold, 14001 diamonds, 14002 PVE action points.
    int nGoodsType = 0;
    /// The player's amount of these goods after the change.
    uint64_t ulGoods = 0;

    NET_RECORD(CGoodsInfo, nGoodsType, ulGoods);
};

/// Goods gained, with the amount added.
struct CGoodsAddInfo : CGoodsInfo {
    int nAddGoods = 0;
    NET_RECORD(CGoodsAddInfo, nAddGoods, nGoodsType, ulGoods);
};

/// The currency of a purchase and the balance left.
struct CPayInfo : CNetObjTypeBase {
    /// Currency: a `MONEY_KIND`.
    uint8_t bMoneyKind = 0;
    /// The player's balance of that currency after paying.
    uint64_t ulMoney = 0;

    NET_RECORD(CPayInfo, bMoneyKind, ulMoney);
};

/// Base of a priced shop entry; used only as the base of `CShopGoodsItem`.
struct CShopItem : CNetObjTypeBase {
    /// Shop row reference id.
    int nRefID = 0;
    int nCost = 0;

    NET_RECORD(CShopItem, nRefID, nCost);
};

/// One goods offer (gold or diamonds) of a goods list.
struct CShopGoodsItem : CShopItem {
    /// Reference id of the bonus row.
    int nAddRefID = 0;
    int nAdditional = 0;

    NET_RECORD(CShopGoodsItem, nAddRefID, nAdditional, nRefID, nCost);
};

/// A list of goods offers.
struct CShopGoodsList : CNetObjTypeBase {
    /// A `SHOP_LIST_TYPE` (DEFAULT 0, BUNDLE 1, PLUS 2).
    uint8_t bListType = 0;
    List<CShopGoodsItem> listGoods;
    /// End of the event.
    core::DateTime dtEndTime = NetDefine::SERVER_TIME::ZeroTime();

    NET_RECORD(CShopGoodsList, bListType, listGoods, dtEndTime);
};

/// One cube offered in the shop.
struct CShopCubeItem : CNetObjTypeBase {
    /// Shop row reference id.
    int nRefID = 0;
    /// Currency: a `MONEY_KIND`.
    uint8_t bMoneyKind = 0;
    int nCost = 0;
    bool bOpen = false;

    NET_RECORD(CShopCubeItem, nRefID, bMoneyKind, nCost, bOpen);
};

/// One lab-shop offer.
struct CShopLabItem : CNetObjTypeBase {
    /// Shop row reference id.
    int nRefID = 0;
    bool bSoldOut = false;

    NET_RECORD(CShopLabItem, nRefID, bSoldOut);
};

/// One shop banner.
struct CBanner : CNetObjTypeBase {
    /// The banner's id (sent back with a purchase from it).
    ObjectId BannerIdx;
    /// Shop row reference id.
    int RefID = 0;
    /// Address of the banner picture.
    std::string ImageUrl;
    /// End of the offer.
    core::DateTime EndTime = NetDefine::SERVER_TIME::ZeroTime();
    /// Banner position (1 to 3).
    int Placement = 0;
    /// Order within a position; the smallest wins.
    int Priority = 0;

    NET_RECORD(CBanner, BannerIdx, RefID, ImageUrl, EndTime, Placement, Priority);
};

/// One unfinished store purchase that the platform reports.
struct CZVBillingRestoreInfo : CNetObjTypeBase {
    std::string strStampToken;
    std::string strProductID;
    std::string strServicePayload;
    /// Price in millionths of the currency unit.
    uint64_t ulPriceAmountMicros = 0;
    std::string strPriceCurrencyCode;

    NET_RECORD(CZVBillingRestoreInfo, strStampToken, strProductID, strServicePayload,
               ulPriceAmountMicros, strPriceCurrencyCode);
};

/// The outcome of one restored or finished store purchase.
struct CZVB_Finish : CNetObjTypeBase {
    /// The purchase's stamp token.
    std::string strStampToken;
    std::string strReceiptID;
    std::string strPID;
    /// The purchase was credited.
    bool bResult = false;

    NET_RECORD(CZVB_Finish, strStampToken, strReceiptID, strPID, bResult);
};

}  // namespace Protocol::CGamePacket
