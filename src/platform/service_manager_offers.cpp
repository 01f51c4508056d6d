// The offer wall, which shows the monthly package and can start its purchase.
#include "app/game_manager.h"
#include "core/text.h"
#include "data/item/item_tables.h"
#include "data/table/singleton.h"
#include "platform/sdk/account.h"
#include "platform/service_manager.h"
#include "ui/popups/simple_popup.h"

namespace {

constexpr int kPushCohortVariable = 5;
// Shown when a placement request runs out of time, not when the service reports a failure.
constexpr int kTextOfferUnavailable = 180211;

}  // namespace

// Only the two connect handlers are set here; those for placements follow in HandleConnectSuccess.
// The callbacks hold a plain `this`, so the manager has to outlive their use by the offer wall.
void SDKManager::OfferWallInit() {
    offer_wall_->on_connect_success = [this] { HandleConnectSuccess(); };
    offer_wall_->on_connect_failure = [this] { HandleConnectFailure(); };
    if (!offer_wall_->IsConnected()) offer_wall_->Connect(ZV::VALUE::OFFERWALL_LIVE_AOS_KEY());
}

void SDKManager::HandleConnectSuccess() {
    PrintSDKLog("Offer wall connected");
    offer_wall_->on_request_success =
        std::bind_front(&SDKManager::HandlePlacementRequestSuccess, this);
    offer_wall_->on_request_failure =
        std::bind_front(&SDKManager::HandlePlacementRequestFailure, this);
    offer_wall_->on_content_dismiss =
        std::bind_front(&SDKManager::HandlePlacementContentdismiss, this);
    offer_wall_->on_purchase_request = std::bind_front(&SDKManager::HandleOnPurchaseRequest, this);
}

void SDKManager::HandleConnectFailure() { PrintSDKLog("Offer wall failed to connect"); }

// The wait display shown here is taken down through EndPlacementWait, either by the service's
// answer or by the timeout in OfferWallRequestWaiting.
void SDKManager::OfferWallRequestPlacement(const std::string& placement) {
    MeGM::ResponseWait()->Show();
    offer_wall_->RequestContent(placement);
    StartRoutine(OfferWallRequestWaiting());
    PrintSDKLog("Placement requested: " + placement);
}

// Runs once per frame until a handler clears `bWaiting` or the time is used up. With 1.2 seconds
// left and frames of 0.5, the remainder goes to 0.7, 0.2 and -0.3, and the third pass gives up.
engine::Routine SDKManager::OfferWallRequestWaiting() {
    bWaiting = true;
    for (float remaining = OFFERWALL_TIMEOUT_SEC; bWaiting;) {
        remaining -= engine::Time::Delta();
        if (remaining < 0) {
            EndPlacementWait();
            NL_Simple::ShowText(kTextOfferUnavailable);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Clearing the flag is what ends the waiting routine at its next check, without the timeout's
// message.
void SDKManager::EndPlacementWait() {
    bWaiting = false;
    HideWait();
}

void SDKManager::HandlePlacementRequestSuccess(const OfferWall::Placement& placement) {
    // Read before EndPlacementWait clears it. After a timeout it is already false, so a late
    // answer is logged but does not open content on a player who was told that the offer is
    // unavailable.
    const bool in_time = bWaiting;
    EndPlacementWait();
    PrintSDKLog("Placement arrived: " + placement.name);
    if (in_time && placement.name == ZV::VALUE::OFFERWALL_PLACEMENT_MONTHLY_PACKAGE &&
        placement.content_available && placement.content_ready) {
        offer_wall_->ShowContent(placement);
    }
}

// The player sees just the wait display vanish; the error text goes to the log.
void SDKManager::HandlePlacementRequestFailure(const OfferWall::Placement& placement,
                                               const std::string& error) {
    EndPlacementWait();
    PrintSDKLog("Placement failed: " + placement.name + ": " + error);
}

void SDKManager::HandlePlacementContentdismiss(const OfferWall::Placement& placement) {
    EndPlacementWait();
    PrintSDKLog("Placement dismissed: " + placement.name);
}

void SDKManager::HandleOnPurchaseRequest(const OfferWall::Placement& placement,
                                         const std::string& product_id) {
    PrintSDKLog("Purchase requested by " + placement.name + ": " + product_id);
    const std::string lower_case = core::ToLower(product_id);
    if (lower_case.starts_with("http")) return m_cVpAccount.ShowWeb("title", product_id);
    // Such an id starts no purchase and needs no shop row, so it ends here with the log line
    // above.
    if (lower_case.starts_with("servey")) return;

    // The offer wall knows the store's product id, but a payment also needs the shop row's id, so
    // the table is searched for it. The first row with exactly this id is taken.
    for (const auto& [shop_id, row] :
         CSingleton<PVPServer::CTableItem_Shop>::Instance().dicItemShop()) {
        if (row->m_strPID_AOS == product_id) return BillingPayment(product_id, shop_id);
    }
    EndPlacementWait();
    PrintSDKLog("No reference id found for " + product_id);
}

void SDKManager::OfferWallSetUserLevel(int level) { offer_wall_->SetUserLevel(level); }

// StorePushAgreement calls this so that the offer wall's variable follows the stored option.
void SDKManager::OfferWallPushSetting(bool agree) {
    offer_wall_->SetCohortVariable(kPushCohortVariable, agree ? "agree" : "disagree");
}

void SDKManager::OfferWallTrackPurchase(const ZV::IAPProduct& product) {
    offer_wall_->TrackPurchase(product.productId, product.currencyCode, product.Amount());
}
