// The game server's half of a store purchase, and the small replies about the account's options.
#include "connection/game_proxy.h"
#include "core/log.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "lobby/home/home_screen.h"
#include "lobby/shop/shop_screen.h"
#include "net/protocol/game/account_messages.h"
#include "platform/analyzer.h"
#include "platform/service_manager.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/yes_no_popup.h"

using namespace Protocol::CGamePacket;

namespace {

// Carries a purchase through its steps: the server's permission starts the store's payment, its
// confirmation announces the delivery, and a failed confirmation asks for a restore instead. The
// two restore replies differ in type but end in the same template. Deliveries go to the analyzer
// one payment at a time, while the player sees a single announcement. That announcement also
// requests fresh data for the open cube tab or the home screen, and the replies to both requests
// are handled here too.
constexpr int kTextRestoreFailed = 180195;
constexpr int kKeepMinimumLevel = -1;

/// Purchases arrive by mail, so a full mailbox is a question of its own.
void ShowPurchaseError(Protocol::ErrorNum error) {
    // The mailbox question does not pass through `ShowError_Simple`, so this path hides the wait
    // indicator itself.
    if (error != Protocol::ErrorNum::OVER_POST_CASH_COUNT)
        return NiStub_G2C::ShowError_Simple(error);
    NL_YN::Instance()->Show({NL_YN::Q_OVER_POST_CASH_COUNT});
    HideWaitIndicator();
}

/// Tells the player, and refreshes the offer that may just have been used up.
void AnnounceDelivery() {
    NL_YN::Instance()->Show({NL_YN::Q_IAP_COMPLETE});
    // An open cube tab comes first: the month package is then not requested, even if the home
    // screen is active. With neither of them active nothing is refreshed.
    if (const auto shop = LH_Shop::IfActive(); shop && shop->CurrentTab == LH_Shop::kCubeTab) {
        NiProxy_C2G::Request_C_G_SHOP_GET_BANNER_LIST();
    } else if (LH_Main::IfActive()) {
        NiProxy_C2G::Request_C_G_CHECK_MONTH_PACKAGE();
    }
}

void Response_G_C_SHOP_CHECK_CASH_PURCHASABLE(G_C_SHOP_CHECK_CASH_PURCHASABLE& reply) {
    if (!Succeeded(reply)) return ShowPurchaseError(reply.sError);
    SDKManager::Instance()->BillingPayment(reply.strPID, reply.nRefShopID);
}
REGISTER_REPLY(G_C_SHOP_CHECK_CASH_PURCHASABLE, .own_errors = true);

void Response_G_C_BUY_VANTOR_BILLING(G_C_BUY_VANTOR_BILLING& reply) {
    // The wait indicator is left alone here, since `FinishRestore` hides it when the restore is
    // answered.
    if (!Succeeded(reply)) return NiProxy_C2G::Request_C_G_VANTOR_BILLING_RESTORE();
    // Also before a restore, which may find nothing to send and would leave the player waiting.
    HideWaitIndicator();
    if (reply.bClientRestore) {
        SDKManager::Instance()->BillingRestore();
    } else {
        AnnounceDelivery();
        CiAnalyzer::Analyzer_Buy_Cash(reply.strProductID, reply.strReceiptID);
    }
    // Independent of the branch above, so a first purchase is counted even when a client restore
    // follows.
    if (reply.bIsFirstBuy) CiAnalyzer::Analyzer_First_Buy_Cash();
}
REGISTER_REPLY(G_C_BUY_VANTOR_BILLING, .own_errors = true);

// Takes either restore reply, as both carry `sError` and the same kind of `listRestoreResult`.
void FinishRestore(const auto& reply) {
    HideWaitIndicator();
    if (!Succeeded(reply)) {
        return NL_OK::Instance()->Show(
            {NL_OK::NONE, CiTextContainer::Format(kTextRestoreFailed, ToInt(reply.sError))});
    }
    // With three payments of which two have `bResult`, two purchase events go out but one
    // announcement is shown. With none delivered, or an empty list, the player is told nothing.
    bool any_delivered = false;
    for (const auto& payment : reply.listRestoreResult) {
        if (payment->bResult) CiAnalyzer::Analyzer_Buy_Cash(payment->strPID, payment->strReceiptID);
        any_delivered |= payment->bResult;
        core::LogDebug("{} // {}", core::ToString(payment->bResult), payment->strPID);
    }
    if (any_delivered) AnnounceDelivery();
}

void Response_G_C_VANTOR_BILLING_RESTORE(G_C_VANTOR_BILLING_RESTORE& reply) {
    FinishRestore(reply);
}
REGISTER_REPLY(G_C_VANTOR_BILLING_RESTORE, .own_errors = true,
               .details = LOG_DETAILS(G_C_VANTOR_BILLING_RESTORE, " // restore count : {0}",
                                      reply.listRestoreResult.size()));

void Response_G_C_VANTOR_BILLING_CLIENT_RESTORE(G_C_VANTOR_BILLING_CLIENT_RESTORE& reply) {
    FinishRestore(reply);
}
REGISTER_REPLY(G_C_VANTOR_BILLING_CLIENT_RESTORE, .own_errors = true);

void Response_G_C_SHOP_GET_BANNER_LIST(G_C_SHOP_GET_BANNER_LIST& reply) {
    if (!Succeeded(reply)) return ShowPurchaseError(reply.sError);
    HideWaitIndicator();
    LH_Shop::Instance()->SetBanner(reply.listBanner);
    LH_Shop::Instance()->Reposition_Cube();
}
REGISTER_REPLY(G_C_SHOP_GET_BANNER_LIST, .own_errors = true);

// Answers the request that `AnnounceDelivery` makes for the home screen. The package's data is set
// before the refresh that shows it.
void Response_G_C_CHECK_MONTH_PACKAGE(G_C_CHECK_MONTH_PACKAGE& reply) {
    LH_Main::Instance()->SetMonthlyPkgInfo(reply.bMonthPackage, reply.nMPRemainDate,
                                           kKeepMinimumLevel);
    LH_Main::Instance()->RefreshMonthlyPkg();
}
REGISTER_REPLY(G_C_CHECK_MONTH_PACKAGE);

void Response_G_C_PUSH_OPTION(G_C_PUSH_OPTION&) {}
REGISTER_REPLY(G_C_PUSH_OPTION);

void Response_G_C_SNS_ACCOUNT(G_C_SNS_ACCOUNT&) {}
REGISTER_REPLY(G_C_SNS_ACCOUNT);

}  // namespace
