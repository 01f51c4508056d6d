// The replies of the shop: entering it, cubes, goods for diamonds, and the lab.
#include "connection/message_work.h"
#include "handlers/game_handlers.h"
#include "handlers/grants.h"
#include "handlers/reply.h"
#include "lobby/home/home_screen.h"
#include "lobby/shop/cube_result.h"
#include "lobby/shop/shop_screen.h"
#include "net/define/economy_enums.h"
#include "net/protocol/game/manufacture_messages.h"
#include "platform/analyzer.h"
#include "platform/service_manager.h"
#include "ui/notice_badge.h"
#include "ui/popups/gain_popup.h"
#include "ui/popups/yes_no_popup.h"

using namespace Protocol::CGamePacket;
using NetDefine::MONEY_KIND;
using Protocol::ErrorNum;

namespace {

// The source and action under which purchases are booked. Analyzer calls below also read the two
// parts separately.
const GrantReason kPurchase{"shop", "purchase"};
const GrantReason kCubeOpen{"shop", "cube open"};

/// Called before the reply changes anything, so that one refused leaves the shop as it was.
void RefuseMoreFreeCubeTimes(const auto& reply) {
    // Generic because entering the shop and opening a free cube both carry this list. A list of
    // exactly the limit passes.
    if (reply.listFreeCubeTime.size() > NiStub_G2C::kMostFreeCubeTimes)
        MessageWork::RefuseMore("the free cubes' times", NiStub_G2C::kMostFreeCubeTimes);
}

// Does no check of its own, so RefuseMoreFreeCubeTimes must have run on the same reply first.
void KeepFreeCubeTimes(const auto& reply) {
    NiStub_G2C::tFreeCubeList = reply.listFreeCubeTime;
    NiStub_G2C::tBattleCube = reply.FreeCubeWinTime;
}

void Response_G_C_SHOP_ENTER(const Shared<G_C_SHOP_ENTER>& reply) {
    // Has to come first: the screen is revealed before the times are kept, and a refusal any later
    // would leave a shop showing a reply that was turned down.
    RefuseMoreFreeCubeTimes(*reply);
    NiStub_G2C::UserInfo->ResetItem->nRefManufactureInitItem = reply->nShopLabInitItemID;
    LH_Shop::Instance()->Reveal({reply});
    HideWaitIndicator();
    KeepFreeCubeTimes(*reply);
    SDKManager::Instance()->BillingRestore();
}
REGISTER_REPLY(G_C_SHOP_ENTER);

// On failure the result screen is aborted before the error shows, as no cube will open. On success
// the size check precedes the card grant, so a refused reply grants nothing.
void Response_G_C_SHOP_FREECUBE_OPEN(G_C_SHOP_FREECUBE_OPEN& reply) {
    if (!Succeeded(reply)) {
        LH_ShopResult::Abort();
        return NiStub_G2C::ShowError_Simple(reply.sError);
    }
    RefuseMoreFreeCubeTimes(reply);
    const NewCardIds new_cards =
        GainCubeCards(reply.listCardInfo, kCubeOpen, {"shop", "freecube open"});
    LH_Shop::Instance()->SetResult(reply);
    LH_ShopResult::Instance()->Reveal({reply, new_cards});

    // With an empty list the badge's time becomes the largest date, so no free cube falls due.
    NUNotice::FreeCubeTime = reply.listFreeCubeTime.Get(0, core::DateTime::MaxValue());
    // The badge is cleared before Refresh, which runs after the new time is set and can therefore
    // take it into account.
    NUNotice::Set(NUNotice::Type::Shop, false);
    NUNotice::Refresh(NUNotice::Type::Shop);
    LH_Main::Instance()->RefreshNotice(NUNotice::Type::Shop, false);
    HideWaitIndicator();
    KeepFreeCubeTimes(reply);
    CiAnalyzer::Analyzer_Cube_Open();
}
REGISTER_REPLY(G_C_SHOP_FREECUBE_OPEN, .own_errors = true);

// A shortage of gold or diamonds turns into an offer to buy that currency; any other error gets
// the common popup. The result screen is aborted in every case.
void RefuseCube(ErrorNum error) {
    LH_ShopResult::Abort();
    if (error != ErrorNum::NOT_ENOUGH_GOLD && error != ErrorNum::NOT_ENOUGH_CASH)
        return NiStub_G2C::ShowError_Simple(error);
    NL_YN::Instance()->Show(
        {error == ErrorNum::NOT_ENOUGH_GOLD ? NL_YN::Q_BUY_GOLD : NL_YN::Q_BUY_CASH});
    HideWaitIndicator();
}

// Shared by a first purchase and a repeated one, which differ only in the pick type and the source
// named to analytics.
void OpenBoughtCube(const auto& reply, LH_ShopResult::PickType pick, const char* economy_source) {
    if (!Succeeded(reply)) return RefuseCube(reply.sError);
    // The reply does not say which currency paid.
    if (NiStub_G2C::MyGold_RP.Value() != reply.ulGold) {
        // The reply carries balances, not prices, so the one that moved tells what paid. With 500
        // gold and 80 diamonds cached, a reply of 300 and 80 books gold; one of 500 and 60 books
        // diamonds.
        SpendGold(reply.ulGold, kPurchase);
    } else if (NiStub_G2C::MyCash_RP.Value() != reply.ulDia) {
        SpendDiamonds(reply.ulDia, kPurchase);
    }
    // Set whichever branch ran, so a diamond balance that differs after a gold payment is still
    // taken over, without being booked as spending.
    NiStub_G2C::MyCash_RP.Set(reply.ulDia);

    const NewCardIds new_cards =
        GainCubeCards(reply.listCardInfo, kCubeOpen, {economy_source, kCubeOpen.action});
    LH_ShopResult::Instance()->Reveal({pick, reply, new_cards});
    HideWaitIndicator();
    CiAnalyzer::Analyzer_Shop_Buy_CubeResult(reply.nRefID, reply.listCardInfo);
}

void Response_G_C_SHOP_BUY_CUBE(G_C_SHOP_BUY_CUBE& reply) {
    OpenBoughtCube(reply, LH_ShopResult::kFirstPurchase, "shop");
}
REGISTER_REPLY(G_C_SHOP_BUY_CUBE, .own_errors = true);

void Response_G_C_SHOP_BUY_CUBE_RE(G_C_SHOP_BUY_CUBE_RE& reply) {
    OpenBoughtCube(reply, LH_ShopResult::kPurchaseAgain, "cube");
}
REGISTER_REPLY(G_C_SHOP_BUY_CUBE_RE, .own_errors = true);

void Response_G_C_SHOP_GET_GOODS_LIST(G_C_SHOP_GET_GOODS_LIST& reply) {
    using enum NetDefine::PURCHASE_LOCATION;
    // Each tab fills its own list, and a reply for any other location is ignored.
    if (reply.bTapLocation == DIA) LH_Shop::Instance()->SetCashInfo(*reply.listGoodsInfo);
    if (reply.bTapLocation == GOLD) LH_Shop::Instance()->SetGoldInfo(*reply.listGoodsInfo);
}
REGISTER_REPLY(G_C_SHOP_GET_GOODS_LIST);

void Response_G_C_SHOP_BUY_GOODS(G_C_SHOP_BUY_GOODS& reply) {
    // Read before the payment and the goods are applied, as the difference at the end is measured
    // from here.
    const uint64_t gold_before = NiStub_G2C::MyGold_RP.Value();
    const CPayInfo& paid = *reply.PayInfo;
    if (paid.bMoneyKind == MONEY_KIND::DIA) SpendDiamonds(paid.ulMoney, kPurchase);
    // The amount paid is reported as the balance left, so it replaces the cached gold instead of
    // being subtracted from it.
    if (paid.bMoneyKind == MONEY_KIND::GOLD) NiStub_G2C::MyGold_RP.Set(paid.ulMoney);
    for (const auto& goods : reply.listGoods) {
        SetGoods(*goods);
        // Gold alone opens the gain popup, which shows the amount added and not the new total.
        if (goods->nGoodsType == NetDefine::GOODS_TYPE::GOLD)
            LH_GetItem::Instance()->Show({LH_GetItem::GOLD, goods->nAddGoods});
    }
    // Logged only if gold moved over the whole purchase. If it goes from 1000 to 1500, the event
    // carries 500 as the change and 1500 as the total.
    if (const uint64_t gold = NiStub_G2C::MyGold_RP.Value(); gold != gold_before) {
        CiAnalyzer::Analyzer_Economy_Source(kPurchase.source, kPurchase.action, "gold",
                                            static_cast<int>(gold - gold_before),
                                            static_cast<int>(gold));
    }
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_SHOP_BUY_GOODS);

// The payment is booked in the one currency named by the reply, then the card is granted. Whether
// the card is new is known only from GainCard, so the result is shown after it.
void Response_G_C_SHOP_BUY_LAB(G_C_SHOP_BUY_LAB& reply) {
    const CPayInfo& paid = *reply.PayInfo;
    if (paid.bMoneyKind == MONEY_KIND::DIA) SpendDiamonds(paid.ulMoney, kPurchase);
    if (paid.bMoneyKind == MONEY_KIND::GOLD) SpendGold(paid.ulMoney, kPurchase);
    const bool is_new_card = GainCard(*reply.AddCard, kPurchase, kPurchase);
    LH_Shop::Instance()->SetResult(reply, is_new_card);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_SHOP_BUY_LAB);

void Response_G_C_SHOP_LAB_REFRESH(G_C_SHOP_LAB_REFRESH& reply) {
    SpendDiamonds(reply.ulDia, {"shop", "reset"});
    // The same field that entering the shop fills; it is replaced after each refresh because the
    // reply names the item for the next one.
    NiStub_G2C::UserInfo->ResetItem->nRefManufactureInitItem = reply.nRefNextShopLabInitItem;
    LH_Shop::Instance()->RefreshList(reply);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_SHOP_LAB_REFRESH);

void Response_G_C_MANUFACTURE_ENTER(G_C_MANUFACTURE_ENTER&) { HideWaitIndicator(); }
REGISTER_REPLY(G_C_MANUFACTURE_ENTER);

void Response_G_C_MANUFACTURE_START(G_C_MANUFACTURE_START& reply) {
    // AddCard is dereferenced only when the product is a card, and AddItem below only when it is
    // an item.
    if (!reply.bItemType) GainCard(*reply.AddCard, kPurchase, kPurchase);
    // The short circuit keeps AddInvenItem from running for a card, so a crafted card passes false
    // to the warehouse badge.
    const bool is_new_item = reply.bItemType && NiStub_G2C::AddInvenItem(*reply.AddItem);
    NUNew::MergeNew(NUNew::TYPE::WAREHOUSE, 0, is_new_item);
    HideWaitIndicator();
}
REGISTER_REPLY(G_C_MANUFACTURE_START);

}  // namespace
