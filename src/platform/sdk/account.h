// The game's one door to the publisher's account SDK: login, push, screens, analytics and billing.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/listeners.h"
#include "platform/sdk/native_sdk.h"

namespace VPA {

// A forward declaration is enough for the `shared_ptr` member, because the deleter is fixed where
// the receiver is created, in account.cpp.
class VPAccountReceiver;

/// Every operation becomes one call by name on the platform's `NativeSdk`. A listener gets its
/// answer later, on the main thread, unless the operation says otherwise.
class VPAccount {
public:
    using Texts = std::vector<std::string>;

    static constexpr char FRIEND_FILTER_TYPE_FRIENDS[] = "friends";
    static constexpr char FRIEND_FILTER_TYPE_INVITES[] = "invites";
    static constexpr char FRIEND_FILTER_TYPE_ALL[] = "";
    static constexpr int LOCAL_PUSH_TYPE_ON = 0;
    static constexpr int LOCAL_PUSH_TYPE_AFTER = 1;
    static constexpr int LOCAL_PUSH_TYPE_NOW = 2;

    /// Talks to the desktop SDK unless another one is attached before the first operation.
    static VPAccount& Instance();

    // Public, so separate instances can exist beside `Instance()`; each has its own receiver, SDK
    // and call id counter. No SDK is attached yet at this point.
    VPAccount();
    /// Replaces the platform's SDK. Answers that the previous one still owes are dropped.
    void Attach(std::unique_ptr<NativeSdk> native);

    // Compares enum positions: everything from `VPLoginTypeFaceBook` to `VPLoginTypeGooglePlus`,
    // both included, counts as a social network. A login type placed between the two in the enum
    // joins them without any change here.
    static bool isSnsType(VPLoginType login_type);
    /// Whether the code means that the SDK has lost its credentials. If so, it is initialised anew.
    bool isAuthCrashError(int error_code);

    // Queries, which answer at once
    VPLoginType GetLoginType() { return Query("loadLoginType").loginType; }
    // Runs the query first, then copies one field out of the fields that the SDK shares between
    // queries, so the result stays valid whatever query follows. The plain getters around it work
    // the same way.
    VPCountry getCountry() { return Query("loadCountry").country; }
    std::string GetCountryLetterCode() { return Query("getCountryLetterCode").countryLetterCode; }
    VPLocale getLocale() { return Query("loadLocale").locale; }
    bool IsEnableGamePlatform() { return Query("isEnableGamePlatform").isEnableGamePlatform; }
    std::string getUUID() { return Query("loadUUID").uuid; }
    JsonValue GetTallyFieldDefaultValues() {
        return JsonValue::Parse(Query("getTallyFieldDefaultValues").getTallyFieldDefaultValues);
    }
    std::string GetTallyVantorDeviceId() {
        return Query("getTallyVantorDeviceId").tallyVantorDeviceId;
    }
    std::string GetTallyJsonClientMetadata() {
        return Query("getTallyJsonClientMetadata").tallyJsonClientMetadata;
    }
    // Reads the options back as JSON text and parses them; `SetOptions` sends them out through
    // `ToString`.
    VPOptions GetOptions() { return VPOptions::FromJson(Query("getOptions").vpOptionJsonStr); }

    // Account and login
    void EnterPell(IVPListener* listener);
    /// Shows the platform's login screen.
    void Login(IVPListener* listener);
    void Login(VPLoginType login_type, IVPListener* listener);
    void LoginForKakao(const std::string& kakao_id, const std::string& access_token,
                       IVPListener* listener);
    void ZVLogin(const std::string& id, const std::string& password, IVPListener* listener);
    void Logout(IVPListener* listener);
    void GetUserInfo(IVPListener* listener);
    void GetVantorSN(IVPListener* listener);
    // Asks for `getLoginType` and answers through the listener, whereas the overload without
    // parameters queries `loadLoginType` and returns the value.
    void GetLoginType(IVPListener* listener);
    void UnregisterService(IVPListener* listener);
    void RecoverUser(IVPListener* listener);
    void ResolveAlreadyLoginedUser(IVPListener* listener);
    void ShowAccountMenu(IVPListener* listener);
    void ShowTermsOfAgree(IVPListener* listener);
    void ShowDataBackup(const std::string& title, IVPListener* listener);
    void ShowDataBackup(IVPListener* listener) { ShowDataBackup("", listener); }
    void ShowDataRestore(const std::string& title, IVPListener* listener);
    void ShowDataRestore(IVPListener* listener) { ShowDataRestore("", listener); }
    void GetServiceInfo(IVPListener* listener);
    void GetAdvertisingId(IVPListener* listener);
    void GetCountryFromServer(IVPListener* listener);
    void LoadLocatedCountry(IVPListener* listener);
    // This and the three setters below are sent without a call id, so no listener hears whether
    // the SDK took the value.
    void SetOptions(const VPOptions& options);
    void setCountry(VPCountry country);
    void setLocale(VPLocale locale);
    void SetAdOptout(bool value);

    // Push and local notifications
    void pushInit(IVPRecvNotificationListener* push_listener, IVPGCMListener* gcm_listener,
                  bool is_skip, const std::string& sender_id);
    // Keeps the GCM listener set earlier, if there is one, and sends `is_skip` as false.
    void pushInit(IVPRecvNotificationListener* push_listener, const std::string& sender_id);
    void RegisterPush(IVPListener* listener);
    void UnregisterPush(IVPListener* listener);
    void SetPushAgreement(VPPushAgreementType status, IVPListener* listener);
    void ShowPushNSms(IVPListener* listener);
    void dispatchLocalPush(const VPNotificationData& data);
    void cancelLocalPush(int notification_id);
    void cancelAllLocalPush();

    // The platform's own screens
    void ShowNotice();
    void ShowNotice(IVPOnCloseListener* listener);
    void ShowFAQ();
    void ShowWeb(const std::string& title, const std::string& url);
    void ShowWeb(const std::string& title, const std::string& url, const std::string& post_data);
    void ShowEventWeb(const std::string& url);
    void ShowBanner(const std::string& group_code, IVPBannerListener* listener);
    void GetBanners(const std::string& group_code, IVPListener* listener);
    void ShowEndingBanner(IVPEndingBannerListener* listener);
    void DismissEndingBanner();
    void ShowInputCoupon(IVPListener* listener);
    void ShowCustomerService(const VPCSInfo* info);
    // Does not call the SDK's `showCustomerService`: it opens the plate of group 0, whose listener
    // type it shares.
    void ShowCustomerService(const VPCSInfo* info, IVPPlateListener* listener);
    void ShowHelpCenter(const VPCSInfo* info);
    // Shorthand for group 0 without a listener. It still goes through `Ask`, so a call id is drawn
    // and a null listener is registered.
    void ShowPlate(const VPCSInfo* info) { ShowPlate(0, info); }
    // `info` may be null; the SDK then gets an empty text in its place, so the argument count
    // stays at two.
    void ShowPlate(int group, const VPCSInfo* info, IVPPlateListener* listener = nullptr);
    void ShowSettlementFund(const std::string& item_name, const std::string& item_price,
                            IVPListener* listener);
    void ShowToday(int group_code);
    void GetPromotion(const std::string& placement_id, IVPListener* listener);
    void ShowPromotion(const std::string& placement_id, IVPListener* listener);
    void WebShop(int store_id, IVPListener* listener);
    void RequestPermissions(const Texts& permissions, int request_code,
                            const std::string& rationale, IVPRuntimePermissionListener* listener);

    // Analytics. The Tally operations throw `std::invalid_argument` for an empty argument.
    void SendEvent(const std::string& category, const std::string& action, const std::string& label,
                   const std::string& value);
    void SendScreen(const std::string& screen_name);
    void SendEcommerceTransaction(const std::string& transaction_id, const std::string& affiliation,
                                  double revenue, double tax, double shipping,
                                  const std::string& currency_code);
    // `quantity` is narrowed to 32 bits before sending, so it has to lie between -2147483648 and
    // 2147483647.
    void SendEcommerceItem(const std::string& transaction_id, const std::string& name,
                           const std::string& sku, const std::string& category, double price,
                           int64_t quantity, const std::string& currency_code);
    void StartSession();
    void EndSession();
    void SetTallyOptions(bool console_logging, const std::string& log_level);
    void SetTallyFieldDefaultValues(const FieldMap& values);
    void ReportTallyCustomEvent(const std::string& event_type, const FieldMap& fields);
    void ReportTallyRevenueEvent(const std::string& product_id, const std::string& displayed_price,
                                 const std::string& price_locale, const std::string& receipt_id,
                                 const std::string& store_id, const std::string& payment_type,
                                 const FieldMap& additional_fields = {});

    // Social networks
    void GetFriends(VPSnsType sns_type, int next, const std::string& filter, IVPListener* listener);
    /// Asks the network that the player signed in with; anyone else is refused at once.
    void GetFriends(int next, const std::string& filter, IVPListener* listener);
    void Share(const std::string& title, const std::string& content, const std::string& url);
    void Post(const std::string& message, const std::string& description, const std::string& link,
              IVPListener* listener);
    void PostImage(const std::string& message, const std::string& image_url, IVPListener* listener);
    void snsConnect(VPSnsType sns_type, IVPListener* listener);
    void snsDisconnect(VPSnsType sns_type, IVPListener* listener);
    void getSnsConnectionStatus(IVPListener* listener);
    void getSnsUserInfo(VPSnsType sns_type, IVPListener* listener);
    void getSnsTokenList(IVPListener* listener);
    void FBLogPurchase(double amount, const std::string& currency, const TextMap& parameters = {});
    // Both overloads call `fbLogEvent`. This one sends the name, and the parameters if there are
    // any; the other puts the value between them.
    void FBLogEvent(const std::string& event_name, const TextMap& parameters = {});
    void FBLogEvent(const std::string& event_name, double value_to_sum,
                    const TextMap& parameters = {});
    void FBActivateApp();
    void FBDeactivateApp();
    void FBFetchDeferredAppLink(IVPListener* listener);
    void FBAppInvite(const std::string& app_link_url, const std::string& preview_image_url,
                     IVPListener* listener);
    void FBShare(const std::string& title, const std::string& description,
                 const std::string& content_url, const std::string& image_url,
                 IVPListener* listener);
    // Calls its own SDK method and, unlike the `GetFriends` overload without a network, does not
    // look at the login type first.
    void FBGetFriends(int next_page, IVPListener* listener);
    void FBSetIsDebugEnabled(bool enabled);
    void FbAddPermission(const Texts& permissions, int type, IVPListener* listener);

    // Achievements and leaderboards
    void showAchievement(IVPListener* listener);
    // The plain form is sent without waiting for an answer; its `Immediate` twin is a separate SDK
    // method that reports to a listener. The same split holds for unlocking, incrementing and
    // submitting scores.
    void setStepsAchievement(const std::string& achievement_id, int steps);
    void setStepsAchievementImmediate(const std::string& achievement_id, int steps,
                                      IVPListener* listener);
    void unlockAchievement(const std::string& achievement_id);
    void unlockAchievementImmediate(const std::string& achievement_id, IVPListener* listener);
    void incrementAchievement(const std::string& achievement_id, int increment);
    void incrementAchievementImmediate(const std::string& achievement_id, int increment,
                                       IVPListener* listener);
    void loadAchievementData(bool force_reload, IVPListener* listener);
    void showAllLeaderBoard(IVPListener* listener);
    void showLeaderBoard(const std::string& leaderboard_id, IVPListener* listener);
    void submitScore(const std::string& leaderboard_id, int64_t score);
    void submitScoreImmediate(const std::string& leaderboard_id, int64_t score,
                              IVPListener* listener);
    void loadCurrentPlayerLeaderboardScore(const std::string& leaderboard_id, int span,
                                           int collection, IVPListener* listener);
    void ConnectGamePlatform(IVPListener* listener);
    void DisconnectGamePlatform(IVPListener* listener);
    void LogoutGamePlatform(IVPListener* listener);
    void ScreenCapture(IVPListener* listener);
    void GetPlayerStats(bool force_reload, IVPListener* listener);

    // Billing
    void BillingRequestProducts(const Texts& product_ids, IVPListener* listener);
    // The two overloads below build a `ZVPPaymentInfo` and end up here, so a change to how
    // payments are sent belongs in this one.
    void BillingPayment(const ZVPPaymentInfo& payment, IVPListener* listener);
    void BillingPayment(const std::string& product_id, const std::optional<TextMap>& meta,
                        IVPListener* listener);
    void BillingPayment(const std::string& product_id, const std::optional<TextMap>& meta,
                        const std::optional<TextMap>& service_payload, IVPListener* listener);
    void BillingRestore(IVPListener* listener);
    /// Succeeds at once: it is the game server's verification that finishes a purchase.
    void BillingFinish(const std::string& stamp_token, IVPListener* listener);

    // Operations that no supported platform acts on
    void SetDisableLoginTypes(const std::vector<int>& /*login_types*/) {}
    void ResetBadgeCount(int /*count*/) {}
    // Returns an empty string on every call without asking the SDK, so a caller has to treat empty
    // as there being no product.
    std::string DequeuePromotedProductId() { return {}; }

private:
    using Arguments = std::vector<Argument>;

    /// Calls a method whose answer goes to `listener`.
    void Ask(const char* method, const Arguments& arguments, IVPListenerType* listener);
    /// Calls a method that nobody waits for.
    void Tell(const char* method, const Arguments& arguments);
    // Works only for methods that the SDK answers before `ExecuteMethod` returns, since the fields
    // are read straight afterwards. The reference belongs to the attached SDK: take the field out
    // before the next query and do not keep the reference across `Attach`, which destroys that
    // SDK.
    const NativeSdk::QueryFields& Query(const char* method);

    // The count carries on across `Attach`, so a new SDK does not start again with ids that the
    // previous one was given.
    std::string generateCallId();
    /// Returns the new call id under which the listener waits.
    std::string Register(IVPListenerType* listener);
    // `args` is the finished text: a JSON array from `Ask` and `Tell`, empty if there are no
    // arguments, or whatever the caller builds itself. An empty `call_id` marks a call for which
    // no listener was registered. Attaches the desktop SDK when there is none, so `native_` is set
    // by the time the method is executed.
    void CallNative(const char* method, const std::string& args, const std::string& call_id);

    // The one lasting owner of the receiver; the message sink and the posted tasks hold it weakly,
    // so replacing it cuts them off. The listeners set on the old receiver, push listeners
    // included, are not carried over to the new one. Being declared before `native_`, it is
    // destroyed after the SDK.
    std::shared_ptr<VPAccountReceiver> mReceiverObject;
    // Null until `Attach` or the first operation. After `Attach(nullptr)` it is null again, and
    // the next operation brings in the desktop SDK.
    std::unique_ptr<NativeSdk> native_;
    // Atomic, so two threads cannot draw the same number. That covers the number alone, not the
    // registration that follows.
    std::atomic<int> incrementCallIdValue = 1;
};

}  // namespace VPA
