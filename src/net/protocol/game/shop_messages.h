// The game server's messages for the shop and store purchases.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Open the shop.
struct C_G_SHOP_ENTER : Message<SUP::C_G, 551> {
    NET_MESSAGE(C_G_SHOP_ENTER);
};

/// The shop.
struct G_C_SHOP_ENTER : Message<SUP::G_C, 552> {
    List<CZVB_Finish> listRestoreResult;
    /// In the order of their places on the screen, where an empty place shows a lock.
    Slots<CShopCubeItem> listCube;
    core::DateTime dtCubeResetTime;
    List<core::DateTime> listFreeCubeTime;
    core::DateTime FreeCubeWinTime;
    int16_t sWinCnt = 0;
    Shared<CShopGoodsList> listGoods_Dia = New<CShopGoodsList>();
    Shared<CShopGoodsList> listGoods_Gold = New<CShopGoodsList>();
    List<CShopLabItem> listLab;
    int nShopLabInitItemID = 0;
    List<CBanner> listBanner;

    NET_MESSAGE(G_C_SHOP_ENTER, listRestoreResult, listCube, dtCubeResetTime, listFreeCubeTime,
                FreeCubeWinTime, sWinCnt, listGoods_Dia, listGoods_Gold, listLab,
                nShopLabInitItemID, listBanner);
};

/// Buy a cube.
struct C_G_SHOP_BUY_CUBE : Message<SUP::C_G, 553> {
    int nRefID = 0;
    NET_MESSAGE(C_G_SHOP_BUY_CUBE, nRefID);
};

/// Cards gained, gold and diamonds left, `nFixCount` and the price of buying the same cube again.
struct G_C_SHOP_BUY_CUBE : Message<SUP::G_C, 554> {
    int nRefID = 0;
    uint64_t ulGold = 0;
    uint64_t ulDia = 0;
    List<CInvenCardInfo> listCardInfo;
    int nFixCount = 0;
    uint64_t ulRePurchaseCost = 0;

    NET_MESSAGE(G_C_SHOP_BUY_CUBE, nRefID, ulGold, ulDia, listCardInfo, nFixCount,
                ulRePurchaseCost);
};

/// Buy the same cube again.
struct C_G_SHOP_BUY_CUBE_RE : Message<SUP::C_G, 555> {
    int nRefID = 0;
    NET_MESSAGE(C_G_SHOP_BUY_CUBE_RE, nRefID);
};

struct G_C_SHOP_BUY_CUBE_RE : Message<SUP::G_C, 556> {
    int nRefID = 0;
    uint64_t ulGold = 0;
    uint64_t ulDia = 0;
    List<CInvenCardInfo> listCardInfo;
    int nFixCount = 0;
    uint64_t ulRePurchaseCost = 0;

    NET_MESSAGE(G_C_SHOP_BUY_CUBE_RE, nRefID, ulGold, ulDia, listCardInfo, nFixCount,
                ulRePurchaseCost);
};

/// Buy a goods offer; the stamp token and product id are set only when both are known.
struct C_G_SHOP_BUY_GOODS : Message<SUP::C_G, 557> {
    int nRefShopID = 0;
    std::string strStampToken;
    std::string strProductID;

    NET_MESSAGE(C_G_SHOP_BUY_GOODS, nRefShopID, strStampToken, strProductID);
};

/// The offer bought, its purchase values, the currency paid and the goods gained.
struct G_C_SHOP_BUY_GOODS : Message<SUP::G_C, 558> {
    int nRefShopID = 0;
    std::string strStampToken;
    std::string strProductID;
    std::string strServicePayload;
    Shared<CPayInfo> PayInfo = New<CPayInfo>();
    List<CGoodsAddInfo> listGoods;

    NET_MESSAGE(G_C_SHOP_BUY_GOODS, nRefShopID, strStampToken, strProductID, strServicePayload,
                PayInfo, listGoods);
};

/// Reserved: the client does not use it.
struct C_G_SHOP_BUY_PACKAGE : Message<SUP::C_G, 559> {
    int nRefShopID = 0;
    NET_MESSAGE(C_G_SHOP_BUY_PACKAGE, nRefShopID);
};

/// Reserved: the client does not use it.
struct G_C_SHOP_BUY_PACKAGE : Message<SUP::G_C, 560> {
    int nRefShopID = 0;
    Shared<CPayInfo> PayInfo = New<CPayInfo>();
    List<CInvenCardInfo> listCard;
    List<CInvenItemInfo> listItem;
    List<CGoodsInfo> listGoods;

    NET_MESSAGE(G_C_SHOP_BUY_PACKAGE, nRefShopID, PayInfo, listCard, listItem, listGoods);
};

/// Reserved: the client does not use it.
struct C_G_SHOP_BUY_ETC : Message<SUP::C_G, 561> {
    int nRefShopID = 0;
    int nRefCardID = 0;

    NET_MESSAGE(C_G_SHOP_BUY_ETC, nRefShopID, nRefCardID);
};

/// Reserved: the client does not use it.
struct G_C_SHOP_BUY_ETC : Message<SUP::G_C, 562> {
    int nRefShopID = 0;
    int nRefCardID = 0;
    Shared<CPayInfo> PayInfo = New<CPayInfo>();
    List<CInvenCardInfo> listCard;
    List<CInvenItemInfo> listItem;
    List<CGoodsInfo> listGoods;

    NET_MESSAGE(G_C_SHOP_BUY_ETC, nRefShopID, nRefCardID, PayInfo, listCard, listItem, listGoods);
};

/// Buy a lab offer.
struct C_G_SHOP_BUY_LAB : Message<SUP::C_G, 563> {
    int nRefID = 0;
    NET_MESSAGE(C_G_SHOP_BUY_LAB, nRefID);
};

/// Sold-out state, the card gained and the currency paid.
struct G_C_SHOP_BUY_LAB : Message<SUP::G_C, 564> {
    int nRefID = 0;
    bool bSoldOut = false;
    Shared<CInvenCardInfo> AddCard = New<CInvenCardInfo>();
    Shared<CPayInfo> PayInfo = New<CPayInfo>();

    NET_MESSAGE(G_C_SHOP_BUY_LAB, nRefID, bSoldOut, AddCard, PayInfo);
};

/// Refresh the lab offers for diamonds.
struct C_G_SHOP_LAB_REFRESH : Message<SUP::C_G, 565> {
    NET_MESSAGE(C_G_SHOP_LAB_REFRESH);
};

/// Diamonds left, the next refresh item and the new offers.
struct G_C_SHOP_LAB_REFRESH : Message<SUP::G_C, 566> {
    uint64_t ulDia = 0;
    int nRefNextShopLabInitItem = 0;
    List<CShopLabItem> listLab;

    NET_MESSAGE(G_C_SHOP_LAB_REFRESH, ulDia, nRefNextShopLabInitItem, listLab);
};

/// Open a free cube: `FreeCubeType` a `FREECUBE_TYPE` (TIME 0, WIN 1).
struct C_G_SHOP_FREECUBE_OPEN : Message<SUP::C_G, 567> {
    uint8_t FreeCubeType = 0;
    NET_MESSAGE(C_G_SHOP_FREECUBE_OPEN, FreeCubeType);
};

/// Cards gained and the new free-cube timers and win count; the tutorial also builds it in memory.
struct G_C_SHOP_FREECUBE_OPEN : Message<SUP::G_C, 568> {
    List<CInvenCardInfo> listCardInfo;
    List<core::DateTime> listFreeCubeTime;
    core::DateTime FreeCubeWinTime;
    int16_t sWinCnt = 0;

    NET_MESSAGE(G_C_SHOP_FREECUBE_OPEN, listCardInfo, listFreeCubeTime, FreeCubeWinTime, sWinCnt);
};

/// Ask for the monthly package state.
struct C_G_CHECK_MONTH_PACKAGE : Message<SUP::C_G, 569> {
    NET_MESSAGE(C_G_CHECK_MONTH_PACKAGE);
};

/// Whether the monthly package is active, days left and whether today's share was given.
struct G_C_CHECK_MONTH_PACKAGE : Message<SUP::G_C, 570> {
    bool bMonthPackage = false;
    int nMPRemainDate = 0;
    bool bProvidedToday = false;

    NET_MESSAGE(G_C_CHECK_MONTH_PACKAGE, bMonthPackage, nMPRemainDate, bProvidedToday);
};

/// Ask whether a store product may be bought now (shop row, store product id, banner).
struct C_G_SHOP_CHECK_CASH_PURCHASABLE : Message<SUP::C_G, 571> {
    int nRefShopID = 0;
    std::string strPID;
    ObjectId BannerIdx;

    NET_MESSAGE(C_G_SHOP_CHECK_CASH_PURCHASABLE, nRefShopID, strPID, BannerIdx);
};

/// Allowed: the client starts the store payment with the echoed values.
struct G_C_SHOP_CHECK_CASH_PURCHASABLE : Message<SUP::G_C, 572> {
    int nRefShopID = 0;
    std::string strPID;
    ObjectId BannerIdx;

    NET_MESSAGE(G_C_SHOP_CHECK_CASH_PURCHASABLE, nRefShopID, strPID, BannerIdx);
};

/// Proof of a completed store payment.
struct C_G_BUY_VANTOR_BILLING : Message<SUP::C_G, 573> {
    int nRefShopID = 0;
    std::string strStampToken;
    std::string strProductID;
    std::string strServicePayload;
    uint64_t ulPriceAmountMicros = 0;
    std::string strPriceCurrencyCode;
    uint8_t bPurchaseLocation = 0;
    ObjectId BannerIdx;

    NET_MESSAGE(C_G_BUY_VANTOR_BILLING, nRefShopID, strStampToken, strProductID, strServicePayload,
                ulPriceAmountMicros, strPriceCurrencyCode, bPurchaseLocation, BannerIdx);
};

/// Purchase credited.
struct G_C_BUY_VANTOR_BILLING : Message<SUP::G_C, 574> {
    int nRefShopID = 0;
    std::string strProductID;
    std::string strStampToken;
    std::string strReceiptID;
    bool bClientRestore = false;
    bool bIsFirstBuy = false;

    NET_MESSAGE(G_C_BUY_VANTOR_BILLING, nRefShopID, strProductID, strStampToken, strReceiptID,
                bClientRestore, bIsFirstBuy);
};

/// Ask the server to restore unfinished purchases.
struct C_G_VANTOR_BILLING_RESTORE : Message<SUP::C_G, 575> {
    NET_MESSAGE(C_G_VANTOR_BILLING_RESTORE);
};

/// The outcome per restored purchase.
struct G_C_VANTOR_BILLING_RESTORE : Message<SUP::G_C, 576> {
    List<CZVB_Finish> listRestoreResult;
    NET_MESSAGE(G_C_VANTOR_BILLING_RESTORE, listRestoreResult);
};

/// The unfinished purchases that the platform reports, for the server to credit.
struct C_G_VANTOR_BILLING_CLIENT_RESTORE : Message<SUP::C_G, 577> {
    List<CZVBillingRestoreInfo> listRestoreInfo;
    NET_MESSAGE(C_G_VANTOR_BILLING_CLIENT_RESTORE, listRestoreInfo);
};

/// The outcome per purchase.
struct G_C_VANTOR_BILLING_CLIENT_RESTORE : Message<SUP::G_C, 578> {
    List<CZVB_Finish> listRestoreResult;
    NET_MESSAGE(G_C_VANTOR_BILLING_CLIENT_RESTORE, listRestoreResult);
};

/// Ask for the goods list of a shop tab (`PURCHASE_LOCATION`).
struct C_G_SHOP_GET_GOODS_LIST : Message<SUP::C_G, 579> {
    uint8_t bTapLocation = 0;
    NET_MESSAGE(C_G_SHOP_GET_GOODS_LIST, bTapLocation);
};

/// That tab's goods list.
struct G_C_SHOP_GET_GOODS_LIST : Message<SUP::G_C, 580> {
    uint8_t bTapLocation = 0;
    Shared<CShopGoodsList> listGoodsInfo = New<CShopGoodsList>();

    NET_MESSAGE(G_C_SHOP_GET_GOODS_LIST, bTapLocation, listGoodsInfo);
};

/// Ask for the shop banners.
struct C_G_SHOP_GET_BANNER_LIST : Message<SUP::C_G, 581> {
    NET_MESSAGE(C_G_SHOP_GET_BANNER_LIST);
};

/// The banners.
struct G_C_SHOP_GET_BANNER_LIST : Message<SUP::G_C, 582> {
    List<CBanner> listBanner;
    NET_MESSAGE(G_C_SHOP_GET_BANNER_LIST, listBanner);
};

}  // namespace Protocol::CGamePacket
