// The store's half of a purchase. The game server verifies each payment and credits the goods.
#include <algorithm>

#include "connection/game_proxy.h"
#include "core/build_info.h"
#include "core/clock.h"
#include "core/parse.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "net/protocol/game/shop_records.h"
#include "platform/sdk/account.h"
#include "platform/sdk/error_code.h"
#include "platform/service_manager.h"
#include "ui/popups/ok_popup.h"

namespace {

using VPA::JsonValue;
using VPA::VPErrorCode;

// Both texts are formatted with the error code as their argument.
constexpr int kTextRestoreFailed = 180195;
constexpr int kTextPaymentFailed = 180196;

// A result's error code speaks for the whole request and this state for a single purchase, so the
// handlers check both.
bool IsCompleted(const JsonValue& transaction) {
    return transaction["state"].AsInt() == VPA::VPBillingTransactionState::PaymentCompleted;
}

}  // namespace

// OnProductsResult appends, so without this clearing a second request would list the products
// twice. Until that answer comes, GetIAPProduct finds nothing.
void SDKManager::BillingRequestProducts() {
    productList.clear();
    m_cVpAccount.BillingRequestProducts(ZV::VALUE::PID(), this);
}

// Returns a copy, which stays valid when the list is cleared later.
ZV::IAPProduct SDKManager::GetIAPProduct(const std::string& product_id) const {
    const auto found = std::ranges::find(productList, product_id, &ZV::IAPProduct::productId);
    return found == productList.end() ? ZV::IAPProduct() : *found;
}

// Replaces the details of any earlier payment. They stay in `paymentInfo` because OnPaymentResult
// needs the shop id from them.
void SDKManager::BillingPayment(const std::string& product_id, int shop_id) {
    VPA::ZVPPaymentInfo& payment = paymentInfo.emplace(product_id);
    payment.meta = VPA::TextMap{{"version", std::string(core::ProjectVersion())},
                                {"vpaCode", vpaCode},
                                {"nickname", NiStub_G2C::MyNick}};
    // Product, time and shop id in one text: product "p1" from shop row 42 at tick 900 gives
    // "p1|900|42". The time tells repeated purchases of the same row apart.
    payment.servicePayload =
        VPA::TextMap{{"payload_key", core::Format("{0}|{1}|{2}", product_id,
                                                  core::Clock::UtcNow().Ticks(), shop_id)}};
    payment.itemId = std::to_string(shop_id);
    payment.characterId = vpaCode;
    m_cVpAccount.BillingPayment(payment, this);
}

void SDKManager::BillingRestore() { m_cVpAccount.BillingRestore(this); }

// A failure leaves the list as it is. If it is empty, the next OnRestoreResult asks for the
// products again.
void SDKManager::OnProductsResult(const VPA::VPResult& result) {
    if (result.errorCode != 0) return;
    for (const JsonValue& product : result.Result()["products"].Items()) {
        if (product["valid"].AsInt() < 1) continue;
        productList.push_back({product["productId"].AsText(), product["localizedPrice"].AsText(),
                               product["priceCurrencyCode"].AsText(),
                               product["priceAmountMicros"].AsLong()});
    }
}

// The code that calls for a restore is tested first, since the general error check below would
// otherwise show it to the player as a failed payment.
void SDKManager::OnPaymentResult(const VPA::VPResult& result) {
    if (result.errorCode == VPErrorCode::CODE_BILLING_NEED_TO_RESTORE_ERR) return BillingRestore();
    if (result.errorCode != 0) {
        LogFailedResult(result);
        return ShowBillingFailure(kTextPaymentFailed, result.errorCode);
    }
    // Only the first transaction is read here, whereas a restore walks the whole list.
    const JsonValue transaction = result.Result()["billingTransactions"].At(0);
    // The transaction's own code is in the log; the popup shows the result's, which is 0 here.
    if (!IsCompleted(transaction)) {
        LogFailedTransaction(transaction);
        return ShowBillingFailure(kTextPaymentFailed, result.errorCode);
    }
    // A restart during the payment has lost the shop row, which a restore does without.
    if (!paymentInfo) return BillingRestore();

    const std::string product_id = transaction["productId"].AsText();
    // Price and currency come from the product list, not from the transaction. A product that is
    // not listed is sent with price 0 and an empty currency.
    const ZV::IAPProduct product = GetIAPProduct(product_id);
    NiProxy_C2G::Request_C_G_BUY_VANTOR_BILLING(
        core::Parse<int>(*paymentInfo->itemId), transaction["stampToken"].AsText(), product_id,
        transaction["servicePayload"].AsText(), static_cast<uint64_t>(product.priceAmountMicros),
        product.currencyCode);
}

void SDKManager::OnRestoreResult(const VPA::VPResult& result) {
    // This comes before the error check, so a failed restore also gets an empty product list
    // requested again.
    if (productList.empty()) BillingRequestProducts();
    if (result.errorCode != 0) {
        LogFailedResult(result);
        return ShowBillingFailure(kTextRestoreFailed, result.errorCode);
    }
    NetworkLib::List<Protocol::CGamePacket::CZVBillingRestoreInfo> paid;
    // An unfinished transaction is logged and passed over without a popup, and does not hold up
    // the others: of three with one unfinished, two go to the server in a single request.
    for (const JsonValue& transaction : result.Result()["billingTransactions"].Items()) {
        if (!IsCompleted(transaction)) {
            LogFailedTransaction(transaction);
            continue;
        }
        auto& info = paid.AddNew();
        info.strStampToken = transaction["stampToken"].AsText();
        info.strProductID = transaction["productId"].AsText();
        info.strServicePayload = transaction["servicePayload"].AsText();
        const ZV::IAPProduct product = GetIAPProduct(info.strProductID);
        info.ulPriceAmountMicros = static_cast<uint64_t>(product.priceAmountMicros);
        info.strPriceCurrencyCode = product.currencyCode;
    }
    // With nothing paid, the server is not asked at all.
    if (!paid.empty()) NiProxy_C2G::Request_C_G_VANTOR_BILLING_CLIENT_RESTORE(paid);
}

// Serves payments and restores alike, so "payment failed" in the log can also mean a restore.
void SDKManager::LogFailedResult(const VPA::VPResult& result) {
    PrintSDKLog(core::Format("payment failed errorCode:{0}  errorMessage:{1}", result.errorCode,
                             result.ErrorText()));
}

void SDKManager::LogFailedTransaction(const JsonValue& transaction) {
    PrintSDKLog(core::Format("payment failed state:{0} errorCode:{1}  errorMessage:{2}",
                             transaction["state"].AsInt(), transaction["error"]["code"].AsInt(),
                             transaction["error"]["message"].AsText()));
}

// Both kinds of failure end here, so the wait display is taken down along with the popup's
// appearance.
void SDKManager::ShowBillingFailure(int text_id, int error_code) {
    NL_OK::Instance()->Show({NL_OK::NONE, CiTextContainer::Format(text_id, error_code)});
    HideWait();
}
