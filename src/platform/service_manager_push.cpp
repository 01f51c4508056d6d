// Push consent, local notifications, and the answers of the platform's screens.
#include "app/options.h"
#include "platform/sdk/account.h"
#include "platform/service_manager.h"

// Passes the choice to the platform and changes no setting of the game. The option and the offer
// wall's variable are written by StorePushAgreement.
void SDKManager::SetPushAgreement(bool agree) {
    using enum VPA::VPPushAgreementType;
    m_cVpAccount.SetPushAgreement(agree ? PushAgree : PushDisagree, this);
}

// Writes both records of the consent, which would drift apart if either were set alone.
void SDKManager::StorePushAgreement(bool agree) {
    OfferWallPushSetting(agree);
    QD::OPTION::PUSH::Event = agree;
}

// The id is the one that CancelLocalPush takes to withdraw the notification again.
void SDKManager::SetLocalPush(int id, core::DateTime time, const std::string& message) {
    // The fields are copied without any change of time zone, so the caller has to choose the right
    // one. Anything finer than a second is lost.
    const VPA::VPNotificationTime when{time.Year(), time.Month(),  time.Day(),
                                       time.Hour(), time.Minute(), time.Second()};
    m_cVpAccount.dispatchLocalPush({id, message, "", when, VPA::VPAccount::LOCAL_PUSH_TYPE_ON});
    PrintSDKLog(core::Format("SetLocalPush. id :{0} Time : {1}", id, time));
}

void SDKManager::CancelLocalPush(int id) {
    PrintSDKLog("CancelLocalPush. NotiID :" + std::to_string(id));
    // This value stands for all notifications, so no single one may use it as its id. It must be
    // caught before the call below, which would take it for an ordinary id.
    if (id == kAllLocalPushes) return m_cVpAccount.cancelAllLocalPush();
    m_cVpAccount.cancelLocalPush(id);
}

void SDKManager::ShowPlate() { m_cVpAccount.ShowPlate(nullptr); }

// Logs before checking for an error, so failures leave a trace as well. A failed change keeps the
// stored consent as it was.
void SDKManager::OnActionPerformedResult(const VPA::VPResult& result) {
    PrintSDKLog("OnActionPerformedResult : " + result.resultJson.ToMaskedString());
    if (result.errorCode != 0) return;
    // Only these two tags change anything; results of other requests end with the log line.
    if (result.requestTag == VPA::VPRequestTypeTag::VPRequestTypeOnPush) StorePushAgreement(true);
    if (result.requestTag == VPA::VPRequestTypeTag::VPRequestTypeOffPush) StorePushAgreement(false);
}

void SDKManager::OnRecvNotification(const VPA::JsonValue& notification) {
    PrintSDKLog(notification.IsNull() ? "OnRecvNotification Failed."
                                      : notification.ToMaskedString());
}

void SDKManager::OnGCMResult(int error_code) {
    PrintSDKLog("OnGCMResult : " + std::to_string(error_code));
}

// The two lists are logged in separate loops, so neither has to match the other in length.
void SDKManager::OnRequestPermissionsResult(int request_code,
                                            const std::vector<std::string>& permissions,
                                            const std::vector<int>& grant_results) {
    PrintSDKLog(core::Format("requestCode = {0} permissions{1} grantResults{2}", request_code,
                             permissions.size(), grant_results.size()));
    for (const std::string& permission : permissions) PrintSDKLog("permissions : " + permission);
    for (const int grant : grant_results) PrintSDKLog("grantResults : " + std::to_string(grant));
}

void SDKManager::OnBannerClick(const std::string& land_info) {
    PrintSDKLog("OnBannerClick : " + land_info);
}

void SDKManager::OnBannerFailed(const VPA::VPResult& result) {
    PrintSDKLog(result.resultJson.ToMaskedString());
}

void SDKManager::OnBannerDismiss() { PrintSDKLog("OnBannerDismiss"); }

void SDKManager::OnClose(const VPA::VPCloseResult& result) { PrintSDKLog(result.screenName); }
