/*
 * Drives the game's sign-in through the account SDK and turns its answers into stored identity,
 * further requests, popups or a restart. EnterPell forgets the previous account and starts the
 * platform login. The answers arrive in OnResult, which routes them by request tag. A successful
 * entry or login asks for the user info, and OnUserInfo then fills in the identity and requests
 * the store's products if there are none yet. Failures outside the store end in PellErrorProcess,
 * though a guest login is retried first.
 */
#include "platform/service_manager.h"

#include <algorithm>

#include "app/constants.h"
#include "app/developer/log_viewer.h"
#include "app/game_manager.h"
#include "connection/game_proxy.h"
#include "core/format.h"
#include "core/log.h"
#include "engine/services/device.h"
#include "lobby/settings/settings_screen.h"
#include "platform/analyzer.h"
#include "platform/desktop/desktop_services.h"
#include "platform/sdk/account.h"
#include "platform/sdk/error_code.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"

namespace {

using VPA::VPErrorCode;
using VPA::VPLoginType;
using enum VPA::VPRequestTypeTag;

// The routine is started under this name so that EnterPell can stop a retry that is still waiting.
constexpr char kGuestRetryRoutine[] = "RetryGuestLogin";
constexpr int kGuestLoginAttempts = 4;
/// Each further attempt waits this much longer than the one before.
constexpr float kGuestRetrySeconds = 1;

/// Cancellations and social failures, which the player needs no word on.
constexpr int kSilentErrors[] = {10006, 10013, 91001, 91002, 91003, 91004,   91005,
                                 91006, 91007, 32000, 32001, 32002, 32003,   32004,
                                 -5,    40011, 40012, 90001, 90809, 90909090};
/// Lost connections and credentials, which only a restart mends.
constexpr int kFatalErrors[] = {10004, 10007, 10008, 10009, 10010, 2002,  2003, 2004, 2005,
                                2006,  2007,  -6,    -9,    -20,   5001,  5002, 5003, 2402,
                                10102, 10103, 31201, 31202, 40001, 90502, 90707};

// Refers to the manager without being its owner: Create moves the manager itself into the host
// object.
engine::Ref<SDKManager> _instance;

}  // namespace

// A platform with services of its own has to call Create before anything calls this, or a manager
// on the desktop services is started first and then replaced.
SDKManager* SDKManager::Instance() {
    if (_instance) return _instance.get();
    return Create(std::make_unique<DesktopOfferWall>(), std::make_unique<DesktopAttribution>());
}

SDKManager* SDKManager::Create(std::unique_ptr<OfferWall> offer_wall,
                               std::unique_ptr<Attribution> attribution) {
    if (_instance) _instance->object().Destroy();
    engine::Object& host = engine::Object::Create("SDKManager");
    engine::World::KeepAcrossScenes(host);
    std::unique_ptr<SDKManager> manager(
        new SDKManager(std::move(offer_wall), std::move(attribution)));
    // The pointer is taken before the move empties the unique_ptr. It is also set before Init, so
    // that code reached from there finds this manager through Instance() instead of creating a
    // second one.
    _instance = manager.get();
    host.Add(std::move(manager));
    _instance->Init();
    return _instance.get();
}

SDKManager::SDKManager(std::unique_ptr<OfferWall> offer_wall,
                       std::unique_ptr<Attribution> attribution)
    : m_cVpAccount(VPA::VPAccount::Instance()),
      offer_wall_(std::move(offer_wall)),
      attribution_(std::move(attribution)) {}

void SDKManager::Init() {
    // The flag is set before the first service starts, so a repeated or nested call returns at
    // once.
    if (std::exchange(isInitialize, true)) return;
    PellInit();
    OfferWallInit();
    TallyInit();
    AttributionInit();
}

void SDKManager::PellInit() {
    m_cVpAccount.SetOptions(VPA::VPOptions());
    m_cVpAccount.pushInit(this, ZV::VALUE::SENDER_ID());
    CancelLocalPush(kAllLocalPushes);
}

void SDKManager::EnterPell() {
    TEMP_LogViewer::Create();
    // OnLoginResult compares the new member number with this one and restarts the game if they
    // differ. Clearing it lets the next login pass as a first one, whichever account it brings.
    vpSn.clear();
    vpaCode.clear();
    vpEmail.clear();
    vpMemType = m_cVpAccount.GetLoginType();
    isGetUserInfo = false;
    paymentInfo.reset();
    failed_guest_logins_ = 0;
    // A retry left over from an earlier login would otherwise run alongside the new entry.
    StopRoutine(kGuestRetryRoutine);
    m_cVpAccount.EnterPell(this);
}

void SDKManager::Login() { m_cVpAccount.Login(this); }

void SDKManager::LoginWithGuest() { m_cVpAccount.Login(VPLoginType::VPLoginTypeGuest, this); }

void SDKManager::Logout() { m_cVpAccount.Logout(this); }

void SDKManager::SetLocale(const std::string& language) {
    if (language == "ko") m_cVpAccount.setLocale(VPA::VPLocale::KO_KR);
    if (language == "en") m_cVpAccount.setLocale(VPA::VPLocale::EN_US);
}

std::string SDKManager::GetCountryCode() { return m_cVpAccount.GetCountryLetterCode(); }

void SDKManager::CopyToClipboard(const std::string& text) { engine::Device::SetClipboard(text); }

void SDKManager::PrintSDKLog(const std::string& text) {
    core::LogInfo("SDKManager Log [{0}]", text);
}

void SDKManager::HideWait() {
    if (MeGM::Instance()) MeGM::ResponseWait()->Hide();
}

void SDKManager::OnResult(const VPA::VPResult& result) {
    const VPA::VPRequestTypeTag tag = result.requestTag;
    const bool failed = result.errorCode != 0;
    // A login's result carries the access token, so the JSON is logged in its masked form only.
    PrintSDKLog(core::Format("{0} ErrorCode : {1}, all json : {2}", tag, result.errorCode,
                             result.resultJson.ToMaskedString()));

    // Logins, billing and entry have failure handling of their own and must be picked out before
    // the general failure line. Below that line the request has succeeded, so the switch deals
    // with successes only.
    if (IsLoginTag(tag)) return failed ? OnLoginFailure(result) : OnLoginResult(result);
    if (tag == VPRequestTypeBillingPayment) return OnPaymentResult(result);
    if (tag == VPRequestTypeBillingRestore) return OnRestoreResult(result);
    if (tag == VPRequestTypeBillingRequestProducts) return OnProductsResult(result);
    if (tag == VPRequestTypeEnterPell && failed) return OnEnterFailure(result);
    if (failed) return PellErrorProcess(result.errorCode, result.ErrorText());

    switch (tag) {
        case VPRequestTypeEnterPell: return m_cVpAccount.GetUserInfo(this);
        case VPRequestTypeGetUserInfo: return OnUserInfo(result.Result());
        case VPRequestTypeLogout: return MeGM::RestartGame();
        case VPRequestTypeOnPush: return StorePushAgreement(true);
        case VPRequestTypeOffPush: return StorePushAgreement(false);
        default: return;
    }
}

void SDKManager::OnLoginResult(const VPA::VPResult& result) {
    failed_guest_logins_ = 0;
    if (result.requestTag != VPRequestTypeLogin &&
        result.requestTag != VPRequestTypeLoginWithGuest) {
        // The flag waits for OnUserInfo, because the login type that the game server is told of is
        // only known there.
        isSocialLogin = true;
    }
    const std::string member_number = result.Result()["vpSn"].AsText();
    // With no number stored, any account is accepted. If "7" is stored, another "7" continues,
    // while "9" restarts the game and leaves the stored identity untouched.
    const bool another_account = !vpSn.empty() && vpSn != member_number;
    if (another_account) return MeGM::RestartGame();

    vpSn = member_number;
    vpToken = result.Result()["vpToken"].AsText();
    m_cVpAccount.GetUserInfo(this);
    m_cVpAccount.pushInit(this, ZV::VALUE::SENDER_ID());
}

void SDKManager::OnLoginFailure(const VPA::VPResult& result) {
    // Only guest logins are retried, and not when the code says that the account is being
    // withdrawn or needs resolving.
    const bool may_pass = result.requestTag == VPRequestTypeLoginWithGuest &&
                          result.errorCode != VPErrorCode::CODE_WITHDRAWAL_PROCESSING_BY_THE_USER &&
                          result.errorCode != VPErrorCode::CODE_USING_VPSN_USER_NEED_RESOLVE;
    // The counter grows only for failures that may pass. The first three wait 1, 2 and 3 seconds;
    // the fourth makes 4 < 4 false, so it is reported and the count starts afresh.
    if (may_pass && ++failed_guest_logins_ < kGuestLoginAttempts) {
        StartRoutine(RetryGuestLogin(kGuestRetrySeconds * failed_guest_logins_),
                     kGuestRetryRoutine);
        return;
    }
    failed_guest_logins_ = 0;
    PellErrorProcess(result.errorCode, result.ErrorText());
}

// The answer to the new attempt comes back through OnResult, so a further failure counts towards
// the same series.
engine::Routine SDKManager::RetryGuestLogin(float delay) {
    co_await engine::RealSeconds(delay);
    LoginWithGuest();
}

void SDKManager::OnUserInfo(const VPA::JsonValue& info) {
    isGetUserInfo = true;
    vpSn = info["vpsn"].AsText();
    vpToken = info["vpToken"].AsText();
    vpaCode = info["vpaCode"].AsText();
    vpMemType = VPLoginType{info["vpsnUserInfo"]["memType"].AsInt()};
    vpEmail = info["vpsnUserInfo"]["email"].AsText();
    StorePushAgreement(info["pushAgree"].AsInt() == VPA::VPPushAgreementType::PushAgree);
    if (!vpSn.empty()) SetDefaultValues("developer_player_id", vpSn);

    if (const auto settings = LH_Setting::IfActive()) settings->Refresh();
    // User info arrives after each login, but the products are requested only while the list is
    // empty.
    if (productList.empty()) BillingRequestProducts();

    // Reading the flag also clears it, so one social login is reported once. The report uses
    // vpMemType, which must have been updated above.
    if (!std::exchange(isSocialLogin, false)) return;
    NiProxy_C2G::Request_C_G_SNS_ACCOUNT(nMemType());
    if (vpMemType == VPLoginType::VPLoginTypeFaceBook && !vpEmail.empty()) {
        CiAnalyzer::Analyzer_Account_Info(vpEmail);
    }
}

// After an authentication error of this kind the login type is read again. If nobody is logged in
// any more, the player goes on as a guest; otherwise the error is reported.
void SDKManager::OnEnterFailure(const VPA::VPResult& result) {
    if (m_cVpAccount.isAuthCrashError(result.errorCode)) {
        vpMemType = m_cVpAccount.GetLoginType();
        PrintSDKLog("LoginType : " + core::ToString(vpMemType));
        if (vpMemType == VPLoginType::VPLoginTypeNotLogined) return LoginWithGuest();
    }
    PellErrorProcess(result.errorCode, result.ErrorText());
}

void SDKManager::PellErrorProcess(int error, const std::string& message) {
    HideWait();
    // Start-up waits for the login, so there any error has to lead to a restart.
    const bool starting_up = engine::World::SceneName() == QD::CONST::EntryScene;
    // This test comes before the silent list, so start-up overrides silence: 10006 shows nothing
    // during play but brings up the SDK error popup in the entry scene. A code in neither list
    // gets the simple popup with its number and message.
    if (starting_up || std::ranges::count(kFatalErrors, error) > 0) {
        NL_OK::Instance()->Show({NL_OK::SDK_ERROR, message});
    } else if (std::ranges::count(kSilentErrors, error) == 0) {
        NL_Simple::Instance()->Show(
            {NL_Simple::NONE, core::Format("Error Code : {0}\n{1}", error, message)});
    }
}
