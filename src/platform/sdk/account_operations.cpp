// The account SDK's operations: each one's method name and argument order is its wire format.
#include <fmt/core.h>

#include <stdexcept>

#include "platform/sdk/account.h"
#include "platform/sdk/receiver.h"

namespace VPA {
namespace {

// A null `info` becomes an empty string, which still takes up one argument, so the argument count
// does not depend on `info`.
std::string InfoText(const VPCSInfo* info) { return info ? info->ToString() : ""; }

// Takes anything with `empty()`, here strings and maps. An empty event type given to
// `ReportTallyCustomEvent` throws with the text "[ReportTallyCustomEvent] eventType param is null
// or empty."
void RequireFilled(const char* operation, const char* parameter, const auto& value) {
    if (!value.empty()) return;
    throw std::invalid_argument(
        fmt::format("[{}] {} param is null or empty.", operation, parameter));
}

// Adds the parameters as one last argument holding their JSON text, however many entries the map
// has, and adds nothing at all for an empty map. `arguments` is taken by value, so appending
// leaves the caller's list alone.
std::vector<Argument> WithParameters(std::vector<Argument> arguments, const TextMap& parameters) {
    if (!parameters.empty()) arguments.emplace_back(dicToJSON(parameters).Json());
    return arguments;
}

// Calls the listener directly, on the caller's thread and before returning, with no call id,
// receiver or SDK involved. The error code is read out of the same text that is handed over as
// JSON, so the two cannot disagree. A null listener is skipped.
void AnswerAtOnce(IVPListener* listener, VPRequestTypeTag tag, std::string_view text) {
    const JsonValue json = JsonValue::Parse(text);
    if (listener) listener->OnResult({tag, json["errorCode"].AsInt(), json});
}

}  // namespace

// Account and login

void VPAccount::EnterPell(IVPListener* listener) { Ask("enterPell", {}, listener); }

void VPAccount::Login(IVPListener* listener) { Ask("login", {}, listener); }

// Shares the name `login` with the overload above; the single argument is what sets it apart, as
// the other passes an empty list.
void VPAccount::Login(VPLoginType login_type, IVPListener* listener) {
    Ask("login", {login_type}, listener);
}

void VPAccount::LoginForKakao(const std::string& kakao_id, const std::string& access_token,
                              IVPListener* listener) {
    // Both arguments are strings, so swapping them would still compile; the wire order is the id
    // first, then the access token.
    Ask("loginForKakao", {kakao_id, access_token}, listener);
}

void VPAccount::ZVLogin(const std::string& id, const std::string& password, IVPListener* listener) {
    Ask("ZVLogin", {id, password}, listener);
}

void VPAccount::Logout(IVPListener* listener) { Ask("logout", {}, listener); }

void VPAccount::GetUserInfo(IVPListener* listener) { Ask("getUserInfo", {}, listener); }

void VPAccount::GetVantorSN(IVPListener* listener) { Ask("getVantorSN", {}, listener); }

void VPAccount::GetLoginType(IVPListener* listener) { Ask("getLoginType", {}, listener); }

void VPAccount::UnregisterService(IVPListener* listener) { Ask("unregisterService", {}, listener); }

void VPAccount::RecoverUser(IVPListener* listener) { Ask("recoverUser", {}, listener); }

void VPAccount::ResolveAlreadyLoginedUser(IVPListener* listener) {
    Ask("resolveAlreadyLoginedUser", {}, listener);
}

void VPAccount::ShowAccountMenu(IVPListener* listener) { Ask("showAccountMenu", {}, listener); }

void VPAccount::ShowTermsOfAgree(IVPListener* listener) { Ask("showTermsOfAgree", {}, listener); }

void VPAccount::ShowDataBackup(const std::string& title, IVPListener* listener) {
    // The overload without a title ends here too, so `showDataBackup` gets exactly one argument
    // either way. `showDataRestore` follows the same pattern.
    Ask("showDataBackup", {title}, listener);
}

void VPAccount::ShowDataRestore(const std::string& title, IVPListener* listener) {
    Ask("showDataRestore", {title}, listener);
}

void VPAccount::GetServiceInfo(IVPListener* listener) { Ask("getServiceInfo", {}, listener); }

void VPAccount::GetAdvertisingId(IVPListener* listener) { Ask("getAdvertisingId", {}, listener); }

void VPAccount::GetCountryFromServer(IVPListener* listener) {
    Ask("getCountryFromServer", {}, listener);
}

void VPAccount::LoadLocatedCountry(IVPListener* listener) {
    Ask("loadLocatedCountry", {}, listener);
}

void VPAccount::SetOptions(const VPOptions& options) { Tell("setOptions", {options.ToString()}); }

void VPAccount::setCountry(VPCountry country) { Tell("setCountry", {country}); }

void VPAccount::setLocale(VPLocale locale) { Tell("setLocale", {locale}); }

void VPAccount::SetAdOptout(bool value) { Tell("setAdOptout", {value}); }

// Push and local notifications

void VPAccount::pushInit(IVPRecvNotificationListener* push_listener, IVPGCMListener* gcm_listener,
                         bool is_skip, const std::string& sender_id) {
    // The listeners are set before `gcmInit` goes out, so that a message the SDK sends at once
    // already finds them. They are set without a call id, since they do not wait for the answer to
    // one particular call.
    mReceiverObject->setPushListener(push_listener);
    // Null keeps the GCM listener of an earlier call, whereas a null push listener is handed on as
    // it is.
    if (gcm_listener) mReceiverObject->setGCMListener(gcm_listener);
    Tell("gcmInit", {is_skip, sender_id});
}

void VPAccount::pushInit(IVPRecvNotificationListener* push_listener, const std::string& sender_id) {
    pushInit(push_listener, nullptr, false, sender_id);
}

void VPAccount::RegisterPush(IVPListener* listener) { Ask("registerPush", {}, listener); }

void VPAccount::UnregisterPush(IVPListener* listener) { Ask("unregisterPush", {}, listener); }

void VPAccount::SetPushAgreement(VPPushAgreementType status, IVPListener* listener) {
    Ask("setPushAgreement", {status}, listener);
}

void VPAccount::ShowPushNSms(IVPListener* listener) { Ask("showPushNSmsSetting", {}, listener); }

void VPAccount::dispatchLocalPush(const VPNotificationData& data) {
    // Bypasses `Tell`, which would put the text inside a JSON array. Here the notification's own
    // text is the whole argument text, and the empty call id says that nobody waits.
    CallNative("dispatchLocalPush", data.ToString(), "");
}

void VPAccount::cancelLocalPush(int notification_id) { Tell("cancelLocalPush", {notification_id}); }

void VPAccount::cancelAllLocalPush() { Tell("cancelAllLocalPush", {}); }

// The platform's own screens

void VPAccount::ShowNotice() { Tell("showNotice", {}); }

void VPAccount::ShowNotice(IVPOnCloseListener* listener) {
    // The marker is sent as bare text, so this goes round `Ask`, which would wrap it in a JSON
    // array. `Register` runs before the call is made, so the listener is in place even if the SDK
    // answers during it.
    CallNative("showNotice", "useCloseListener", Register(listener));
}

void VPAccount::ShowFAQ() { Tell("showFAQ", {}); }

void VPAccount::ShowWeb(const std::string& title, const std::string& url) {
    Tell("showWeb", {title, url});
}

void VPAccount::ShowWeb(const std::string& title, const std::string& url,
                        const std::string& post_data) {
    // The third argument is the only difference on the wire from the overload above: both call
    // `showWeb`.
    Tell("showWeb", {title, url, post_data});
}

void VPAccount::ShowEventWeb(const std::string& url) { Tell("showEventWeb", {url}); }

void VPAccount::ShowBanner(const std::string& group_code, IVPBannerListener* listener) {
    Ask("showBanner", {group_code}, listener);
}

void VPAccount::GetBanners(const std::string& group_code, IVPListener* listener) {
    Ask("getBanners", {group_code}, listener);
}

void VPAccount::ShowEndingBanner(IVPEndingBannerListener* listener) {
    Ask("showEndingBanner", {}, listener);
}

void VPAccount::DismissEndingBanner() { Tell("dismissEndingBanner", {}); }

void VPAccount::ShowInputCoupon(IVPListener* listener) { Ask("showInputCoupon", {}, listener); }

void VPAccount::ShowCustomerService(const VPCSInfo* info) {
    Tell("showCustomerService", {InfoText(info)});
}

void VPAccount::ShowCustomerService(const VPCSInfo* info, IVPPlateListener* listener) {
    ShowPlate(0, info, listener);
}

void VPAccount::ShowHelpCenter(const VPCSInfo* info) { Tell("showHelpCenter", {InfoText(info)}); }

void VPAccount::ShowPlate(int group, const VPCSInfo* info, IVPPlateListener* listener) {
    Ask("showPlate", {group, InfoText(info)}, listener);
}

void VPAccount::ShowSettlementFund(const std::string& item_name, const std::string& item_price,
                                   IVPListener* listener) {
    Ask("showSettlementFund", {item_name, item_price}, listener);
}

void VPAccount::ShowToday(int group_code) { Tell("showToday", {group_code}); }

void VPAccount::GetPromotion(const std::string& placement_id, IVPListener* listener) {
    Ask("getPromotion", {placement_id}, listener);
}

void VPAccount::ShowPromotion(const std::string& placement_id, IVPListener* listener) {
    Ask("showPromotion", {placement_id}, listener);
}

void VPAccount::WebShop(int store_id, IVPListener* listener) {
    // With no listener this uses `Tell`, so the SDK receives an empty call id and nothing is
    // registered. `ShowPlate`, by contrast, passes a null listener on to `Ask`, which draws an id
    // regardless.
    listener ? Ask("webShop", {store_id}, listener) : Tell("webShop", {store_id});
}

void VPAccount::RequestPermissions(const Texts& permissions, int request_code,
                                   const std::string& rationale,
                                   IVPRuntimePermissionListener* listener) {
    // The whole permission list is one argument. Two permissions, a request code and a rationale
    // therefore make three arguments, not four, and the code stays second whatever the length of
    // the list.
    Ask("requestPermissions", {permissions, request_code, rationale}, listener);
}

// Analytics

void VPAccount::SendEvent(const std::string& category, const std::string& action,
                          const std::string& label, const std::string& value) {
    Tell("sendEvent", {category, action, label, value});
}

void VPAccount::SendScreen(const std::string& screen_name) { Tell("sendScreen", {screen_name}); }

void VPAccount::SendEcommerceTransaction(const std::string& transaction_id,
                                         const std::string& affiliation, double revenue, double tax,
                                         double shipping, const std::string& currency_code) {
    // Revenue, tax and shipping are all doubles, so their order is all that tells them apart.
    // `SendEcommerceItem` takes a transaction id as well; nothing here checks that the two match.
    Tell("sendEcommerceTransaction",
         {transaction_id, affiliation, revenue, tax, shipping, currency_code});
}

void VPAccount::SendEcommerceItem(const std::string& transaction_id, const std::string& name,
                                  const std::string& sku, const std::string& category, double price,
                                  int64_t quantity, const std::string& currency_code) {
    // The cast decides the argument's type: without it the quantity would be handed over as a
    // 64-bit integer, as the score is in `submitScore`.
    Tell("sendEcommerceItem", {transaction_id, name, sku, category, price,
                               static_cast<int32_t>(quantity), currency_code});
}

void VPAccount::StartSession() { Tell("startSession", {}); }

void VPAccount::EndSession() { Tell("endSession", {}); }

void VPAccount::SetTallyOptions(bool console_logging, const std::string& log_level) {
    Tell("setTallyOptions", {console_logging, log_level});
}

void VPAccount::SetTallyFieldDefaultValues(const FieldMap& values) {
    // The check comes before the call, so a throw means that nothing was sent and, on a first
    // operation, that no SDK was attached.
    RequireFilled("SetTallyFieldDefaultValues", "values", values);
    Tell("setTallyFieldDefaultValues", {dicToString(values)});
}

void VPAccount::ReportTallyCustomEvent(const std::string& event_type, const FieldMap& fields) {
    // The first empty argument decides the message: if both are empty, the exception names only
    // `eventType`.
    RequireFilled("ReportTallyCustomEvent", "eventType", event_type);
    RequireFilled("ReportTallyCustomEvent", "fields", fields);
    Tell("reportTallyCustomEvent", {event_type, dicToString(fields)});
}

void VPAccount::ReportTallyRevenueEvent(const std::string& product_id,
                                        const std::string& displayed_price,
                                        const std::string& price_locale,
                                        const std::string& receipt_id, const std::string& store_id,
                                        const std::string& payment_type,
                                        const FieldMap& additional_fields) {
    constexpr char kOperation[] = "ReportTallyRevenueEvent";
    RequireFilled(kOperation, "productId", product_id);
    RequireFilled(kOperation, "displayedPrice", displayed_price);
    RequireFilled(kOperation, "priceLocale", price_locale);
    RequireFilled(kOperation, "receiptId", receipt_id);
    RequireFilled(kOperation, "storeId", store_id);
    RequireFilled(kOperation, "paymentType", payment_type);
    // `additional_fields` is not checked and takes the seventh place even if it is empty. The
    // optional parameters of `FBLogPurchase` differ: `WithParameters` leaves an empty map out.
    Tell("reportTallyRevenueEvent", {product_id, displayed_price, price_locale, receipt_id,
                                     store_id, payment_type, dicToString(additional_fields)});
}

// Social networks

void VPAccount::GetFriends(VPSnsType sns_type, int next, const std::string& filter,
                           IVPListener* listener) {
    Ask("getFriends", {sns_type, next, filter}, listener);
}

void VPAccount::GetFriends(int next, const std::string& filter, IVPListener* listener) {
    // The login type is queried twice, once for the test and once for the conversion. Converting
    // by number relies on `VPSnsType` giving each network the same value as `VPLoginType`, so a
    // change to one enum needs the same change in the other. The range test keeps login types
    // without a network from being converted.
    if (isSnsType(GetLoginType()))
        return GetFriends(VPSnsType{ToInt(GetLoginType())}, next, filter, listener);
    // The refusal arrives during this call, not later: the listener gets error code 91005 with an
    // empty result, and no `getFriends` is sent. The SDK has still been used by then, to find out
    // the login type.
    AnswerAtOnce(listener, VPRequestTypeTag::VPRequestTypeGetFriends,
                 R"({"errorCode":91005,"result":{}})");
}

void VPAccount::Share(const std::string& title, const std::string& content,
                      const std::string& url) {
    Tell("commonShare", {title, content, url});
}

void VPAccount::Post(const std::string& message, const std::string& description,
                     const std::string& link, IVPListener* listener) {
    Ask("post", {message, description, link}, listener);
}

void VPAccount::PostImage(const std::string& message, const std::string& image_url,
                          IVPListener* listener) {
    Ask("postImage", {message, image_url}, listener);
}

void VPAccount::snsConnect(VPSnsType sns_type, IVPListener* listener) {
    Ask("snsConnect", {sns_type}, listener);
}

void VPAccount::snsDisconnect(VPSnsType sns_type, IVPListener* listener) {
    Ask("snsDisconnect", {sns_type}, listener);
}

void VPAccount::getSnsConnectionStatus(IVPListener* listener) {
    Ask("getSnsConnectionStatus", {}, listener);
}

void VPAccount::getSnsUserInfo(VPSnsType sns_type, IVPListener* listener) {
    Ask("getSnsUserInfo", {sns_type}, listener);
}

void VPAccount::getSnsTokenList(IVPListener* listener) { Ask("getSnsTokenList", {}, listener); }

void VPAccount::FBLogPurchase(double amount, const std::string& currency,
                              const TextMap& parameters) {
    // Amount and currency come first. With 9.99, "USD" and one parameter the SDK gets three
    // arguments, the last holding the map as JSON text; without parameters it gets two.
    Tell("fbLogPurchase", WithParameters({amount, currency}, parameters));
}

void VPAccount::FBLogEvent(const std::string& event_name, const TextMap& parameters) {
    // Sends one argument or, with parameters, two. The overload below sends two or three under the
    // same name, so a second argument is JSON text here and a number there.
    Tell("fbLogEvent", WithParameters({event_name}, parameters));
}

void VPAccount::FBLogEvent(const std::string& event_name, double value_to_sum,
                           const TextMap& parameters) {
    Tell("fbLogEvent", WithParameters({event_name, value_to_sum}, parameters));
}

void VPAccount::FBActivateApp() { Tell("fbActivateApp", {}); }

void VPAccount::FBDeactivateApp() { Tell("fbDeactivateApp", {}); }

void VPAccount::FBFetchDeferredAppLink(IVPListener* listener) {
    Ask("fbFetchDeferredAppLink", {}, listener);
}

void VPAccount::FBAppInvite(const std::string& app_link_url, const std::string& preview_image_url,
                            IVPListener* listener) {
    Ask("fbAppInvite", {app_link_url, preview_image_url}, listener);
}

void VPAccount::FBShare(const std::string& title, const std::string& description,
                        const std::string& content_url, const std::string& image_url,
                        IVPListener* listener) {
    Ask("fbShare", {title, description, content_url, image_url}, listener);
}

void VPAccount::FBGetFriends(int next_page, IVPListener* listener) {
    Ask("fbGetFriends", {next_page}, listener);
}

void VPAccount::FBSetIsDebugEnabled(bool enabled) { Tell("fbSetIsDebugEnabled", {enabled}); }

void VPAccount::FbAddPermission(const Texts& permissions, int type, IVPListener* listener) {
    // The list stays one argument, so `type` is the second however many permissions are given.
    Ask("fbAddPermission", {permissions, type}, listener);
}

// Achievements and leaderboards

void VPAccount::showAchievement(IVPListener* listener) { Ask("showAchievement", {}, listener); }

void VPAccount::setStepsAchievement(const std::string& achievement_id, int steps) {
    Tell("setStepsAchievement", {achievement_id, steps});
}

void VPAccount::setStepsAchievementImmediate(const std::string& achievement_id, int steps,
                                             IVPListener* listener) {
    Ask("setStepsAchievementImmediate", {achievement_id, steps}, listener);
}

void VPAccount::unlockAchievement(const std::string& achievement_id) {
    Tell("unlockAchievement", {achievement_id});
}

void VPAccount::unlockAchievementImmediate(const std::string& achievement_id,
                                           IVPListener* listener) {
    Ask("unlockAchievementImmediate", {achievement_id}, listener);
}

void VPAccount::incrementAchievement(const std::string& achievement_id, int increment) {
    Tell("incrementAchievement", {achievement_id, increment});
}

void VPAccount::incrementAchievementImmediate(const std::string& achievement_id, int increment,
                                              IVPListener* listener) {
    Ask("incrementAchievementImmediate", {achievement_id, increment}, listener);
}

void VPAccount::loadAchievementData(bool force_reload, IVPListener* listener) {
    // Nothing is cached on this side: `force_reload` is only handed to the SDK, here as in
    // `GetPlayerStats`.
    Ask("loadAchievementData", {force_reload}, listener);
}

void VPAccount::showAllLeaderBoard(IVPListener* listener) {
    Ask("showAllLeaderBoard", {}, listener);
}

void VPAccount::showLeaderBoard(const std::string& leaderboard_id, IVPListener* listener) {
    Ask("showLeaderBoard", {leaderboard_id}, listener);
}

void VPAccount::submitScore(const std::string& leaderboard_id, int64_t score) {
    Tell("submitScore", {leaderboard_id, score});
}

void VPAccount::submitScoreImmediate(const std::string& leaderboard_id, int64_t score,
                                     IVPListener* listener) {
    Ask("submitScoreImmediate", {leaderboard_id, score}, listener);
}

void VPAccount::loadCurrentPlayerLeaderboardScore(const std::string& leaderboard_id, int span,
                                                  int collection, IVPListener* listener) {
    // `span` and `collection` are both plain ints and are sent unchecked, in this order; the
    // compiler would not notice a swap.
    Ask("loadCurrentPlayerLeaderboardScore", {leaderboard_id, span, collection}, listener);
}

void VPAccount::ConnectGamePlatform(IVPListener* listener) {
    Ask("connectGamePlatform", {}, listener);
}

void VPAccount::DisconnectGamePlatform(IVPListener* listener) {
    Ask("disconnectGamePlatform", {}, listener);
}

void VPAccount::LogoutGamePlatform(IVPListener* listener) {
    Ask("logoutGamePlatform", {}, listener);
}

void VPAccount::ScreenCapture(IVPListener* listener) { Ask("screenCapture", {}, listener); }

void VPAccount::GetPlayerStats(bool force_reload, IVPListener* listener) {
    Ask("getPlayerStats", {force_reload}, listener);
}

// Billing

void VPAccount::BillingRequestProducts(const Texts& product_ids, IVPListener* listener) {
    // Ten product ids still make one argument, as the list is wrapped whole. An empty list makes
    // one argument too, so the argument text is not empty then.
    Ask("billingRequestProducts", {product_ids}, listener);
}

void VPAccount::BillingPayment(const ZVPPaymentInfo& payment, IVPListener* listener) {
    // The payment is turned into text and wrapped as the single element of the array, unlike in
    // `dispatchLocalPush`, whose text is sent bare.
    Ask("billingPayment", {payment.ToString()}, listener);
}

void VPAccount::BillingPayment(const std::string& product_id, const std::optional<TextMap>& meta,
                               IVPListener* listener) {
    BillingPayment(product_id, meta, std::nullopt, listener);
}

void VPAccount::BillingPayment(const std::string& product_id, const std::optional<TextMap>& meta,
                               const std::optional<TextMap>& service_payload,
                               IVPListener* listener) {
    // The two optionals are assigned as they are, so an unset one stays unset and an empty map
    // stays an empty map until `ToString` writes the payment out.
    ZVPPaymentInfo payment(product_id);
    payment.meta = meta;
    payment.servicePayload = service_payload;
    BillingPayment(payment, listener);
}

void VPAccount::BillingRestore(IVPListener* listener) { Ask("billingRestore", {}, listener); }

// The token is ignored and no SDK call is made. The listener runs before this returns, so code
// after the call must expect its effects to have happened already.
void VPAccount::BillingFinish(const std::string& /*stamp_token*/, IVPListener* listener) {
    // The error code 0 that the listener gets is parsed out of this text; the tag comes from the
    // enum, not from the text's `requestTag`.
    AnswerAtOnce(
        listener, VPRequestTypeTag::VPRequestTypeBillingFinish,
        R"({"errorCode":0,"requestTag":20001,"errorText":"","errorDetail":"","result":{}})");
}

}  // namespace VPA
