// The game's side of the platform services: login, store, notifications, offers and analytics.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "engine/objects/component.h"
#include "platform/sdk/listeners.h"
#include "platform/service_values.h"
#include "platform/services/attribution.h"
#include "platform/services/offer_wall.h"

namespace VPA {
class VPAccount;
}

/// Lives from the logo scene to the end of the program, across restarts of the game. It holds the
/// signed-in account's identity, and turns the platform's errors into popups or a restart.
class SDKManager : public engine::Component,
                   public VPA::IVPListener,
                   public VPA::IVPOnCloseListener,
                   public VPA::IVPRecvNotificationListener,
                   public VPA::IVPBannerListener,
                   public VPA::IVPPlateListener,
                   public VPA::IVPGCMListener,
                   public VPA::IVPRuntimePermissionListener {
public:
    using FuncSDKCallBack = std::function<void()>;

    static constexpr float OFFERWALL_TIMEOUT_SEC = 10.0f;
    static constexpr int kAllLocalPushes = -1;

    /// Never null. The first use creates the manager on the desktop's services, and starts them.
    static SDKManager* Instance();
    /// Replaces the manager by a new one on the given services, and starts them.
    static SDKManager* Create(std::unique_ptr<OfferWall> offer_wall,
                              std::unique_ptr<Attribution> attribution);

    /// Starts the services, once.
    void Init();
    void SetDelegate(FuncSDKCallBack callback) { m_fSDKCallBack = std::move(callback); }
    void CopyToClipboard(const std::string& text);

    // Account
    /// Starts the platform login; `isGetUserInfo` turns true when it is complete.
    void EnterPell();
    /// Shows the platform's login screen.
    void Login();
    void LoginWithGuest();
    void Logout();
    /// False only for a guest, so it is true before any login too.
    bool IsLogin() const { return vpMemType != VPA::VPLoginType::VPLoginTypeGuest; }
    int nMemType() const { return ToInt(vpMemType); }
    /// Only "ko" and "en" have an effect.
    void SetLocale(const std::string& language);
    std::string GetCountryCode();
    void PellErrorProcess(int error, const std::string& message);

    // Store
    void BillingRequestProducts();
    /// An empty product when the store has not reported that id.
    ZV::IAPProduct GetIAPProduct(const std::string& product_id) const;
    /// The caller's wait indicator stays up until the game server answers or the payment fails.
    void BillingPayment(const std::string& product_id, int shop_id);
    /// Sends the game server the purchases that were paid but never credited.
    void BillingRestore();

    // Notifications and the platform's screens
    void SetPushAgreement(bool agree);
    void SetLocalPush(int id, core::DateTime time, const std::string& message);
    void CancelLocalPush(int id);
    /// Opens the customer-service page.
    void ShowPlate();

    // Offer wall and attribution
    void OfferWallRequestPlacement(const std::string& placement);
    void OfferWallSetUserLevel(int level);
    void OfferWallPushSetting(bool agree);
    void OfferWallTrackPurchase(const ZV::IAPProduct& product);
    void AttributionTrackEvent(const std::string& token);
    void AttributionTrackEvent(ZV::VALUE::AttributionEventType type);
    void AttributionRevenueEvent(const std::string& token, const ZV::IAPProduct& product);

    // Platform analytics
    /// Sets a field that the platform adds to every event.
    void SetDefaultValues(const std::string& key, const VPA::FieldValue& value);
    void ReportTallyCustomEvent(const std::string& event_name, const VPA::FieldMap& fields);
    void ReportTallyRevenueEvent(const ZV::IAPProduct& product, const std::string& receipt_id);

    void OnResult(const VPA::VPResult& result) override;
    void OnClose(const VPA::VPCloseResult& result) override;
    void OnRecvNotification(const VPA::JsonValue& notification) override;
    void OnBannerClick(const std::string& land_info) override;
    void OnBannerFailed(const VPA::VPResult& result) override;
    void OnBannerDismiss() override;
    void OnActionPerformedResult(const VPA::VPResult& result) override;
    void OnGCMResult(int error_code) override;
    void OnRequestPermissionsResult(int request_code, const std::vector<std::string>& permissions,
                                    const std::vector<int>& grant_results) override;

    /// The access token, which must never reach a log.
    std::string vpToken;
    /// The member number, by which the game servers know the player.
    std::string vpSn;
    /// The member code that the player sees.
    std::string vpaCode;
    VPA::VPLoginType vpMemType = VPA::VPLoginType::VPLoginTypeDefault;
    std::string vpEmail;
    bool isGetUserInfo = false;
    /// Empty until the store has answered.
    std::vector<ZV::IAPProduct> productList;

private:
    SDKManager(std::unique_ptr<OfferWall> offer_wall, std::unique_ptr<Attribution> attribution);

    static void PrintSDKLog(const std::string& text);
    static void HideWait();

    void PellInit();
    void OnLoginResult(const VPA::VPResult& result);
    void OnLoginFailure(const VPA::VPResult& result);
    engine::Routine RetryGuestLogin(float delay);
    void OnUserInfo(const VPA::JsonValue& info);
    void OnEnterFailure(const VPA::VPResult& result);
    void StorePushAgreement(bool agree);

    void OnProductsResult(const VPA::VPResult& result);
    void OnPaymentResult(const VPA::VPResult& result);
    void OnRestoreResult(const VPA::VPResult& result);
    static void LogFailedResult(const VPA::VPResult& result);
    static void LogFailedTransaction(const VPA::JsonValue& transaction);
    static void ShowBillingFailure(int text_id, int error_code);

    void OfferWallInit();
    void HandleConnectSuccess();
    void HandleConnectFailure();
    void HandlePlacementRequestSuccess(const OfferWall::Placement& placement);
    void HandlePlacementRequestFailure(const OfferWall::Placement& placement,
                                       const std::string& error);
    void HandlePlacementContentdismiss(const OfferWall::Placement& placement);
    void HandleOnPurchaseRequest(const OfferWall::Placement& placement,
                                 const std::string& product_id);
    engine::Routine OfferWallRequestWaiting();
    void EndPlacementWait();

    void AttributionInit();
    void TallyInit();

    VPA::VPAccount& m_cVpAccount;
    std::unique_ptr<OfferWall> offer_wall_;
    std::unique_ptr<Attribution> attribution_;
    FuncSDKCallBack m_fSDKCallBack;
    /// The payment in progress.
    std::optional<VPA::ZVPPaymentInfo> paymentInfo;
    VPA::FieldMap tallyDefault;
    /// An offer-wall placement is being waited for.
    bool bWaiting = false;
    bool isInitialize = false;
    /// The next user info follows a social login, which the game server has to hear of.
    bool isSocialLogin = false;
    int failed_guest_logins_ = 0;
};
