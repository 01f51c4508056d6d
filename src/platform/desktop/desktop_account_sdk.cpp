/*
 * Answers the account SDK's calls on the desktop from local files, without a server. ExecuteMethod
 * opens the account if it can, then either refreshes the query fields, records an event, or offers
 * the call to a chain of handlers until one accepts it. Answers leave through Succeed and Fail as
 * JSON followed by "$" and the call id, which ties an answer to its call. Sign-in without a given
 * type and payment wait for a prompt and answer later, from its callback. Account changes are made
 * on a copy and saved before they replace the one in memory.
 */
#include "platform/desktop/desktop_account_sdk.h"

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/build_info.h"
#include "core/log.h"
#include "platform/sdk/records.h"

namespace {

using VPA::JsonValue;
using VPA::VPLoginType;
using enum VPA::VPErrorCode;
using enum VPA::VPRequestTypeTag;

constexpr char kUnavailable[] = "This service is not available on the desktop.";
/// Stands in where the SDK defines no tag for an operation. No listener acts on it.
constexpr VPA::VPRequestTypeTag kUntagged{-1};

// The defaults let a plain refusal give just a tag and a code. `result` is used only with Success
// and `handler` only with other codes, as HandleFixedAnswer shows.
struct FixedAnswer {
    VPA::VPRequestTypeTag tag;
    VPA::VPErrorCode code;
    const char* result = "{}";
    const char* handler = "OnResult";
};

/// The answers that depend on nothing: true empty lists, and refusals.
const std::map<std::string, FixedAnswer>& FixedAnswers() {
    constexpr auto kNoServer = CODE_NETWORK_UNAVAILABLE;
    constexpr auto kNoSns = CODE_SNS_NOT_CONNECTED;
    constexpr auto kNoGames = CODE_GOOGLE_PLAY_SERVICE_UNAVAILABLE;
    // Shared by three methods that open a game service screen. Their refusal goes to the screen's
    // close handler instead of OnResult.
    constexpr FixedAnswer kNoGameScreen{VPRequestTypeGameServiceScreen, kNoGames, "{}",
                                        "OnGameServiceClose"};
    // Built once, at the first call, and looked up by method name. Tags may repeat: showBanner and
    // showEndingBanner have the same tag and code, and the handler tells their refusals apart.
    static const std::map<std::string, FixedAnswer> answers = {
        {"getBanners", {VPRequestTypeGetBannerList, Success, R"({"bannerList":[]})"}},
        {"getSnsConnectionStatus",
         {VPRequestTypeGetSnsConnectionStatus, Success, R"({"list":[]})"}},
        {"getSnsTokenList", {VPRequestTypeGetTokenList, Success, R"({"list":[]})"}},
        {"getServiceInfo", {VPRequestTypeGetSvcInfo, Success, R"({"platform":"desktop"})"}},
        {"loginForKakao", {VPRequestTypeLoginWithKakao, CODE_UNAUTHORIZED_LOGIN_TYPE}},
        {"ZVLogin", {VPRequestTypeLoginWithZV, CODE_UNAUTHORIZED_LOGIN_TYPE}},
        {"getVantorSN", {VPRequestTypeGetVantorSN, CODE_NOT_LOGINED_VANTOR_COM}},
        {"unregisterService", {VPRequestTypeUnregisterSVC, kNoServer}},
        {"recoverUser", {VPRequestTypeRecoverUser, kNoServer}},
        {"resolveAlreadyLoginedUser", {kUntagged, kNoServer}},
        {"showAccountMenu", {VPRequestTypeShowAccountMenu, kNoServer}},
        {"showTermsOfAgree", {VPRequestTypeGetTerms, kNoServer}},
        {"showDataBackup", {VPRequestTypeDataBackup, kNoServer}},
        {"showDataRestore", {VPRequestTypeDataRestore, kNoServer}},
        {"getAdvertisingId", {VPRequestTypeGetAdId, kNoGames}},
        {"getCountryFromServer", {VPRequestTypeGetCountry, kNoServer}},
        {"loadLocatedCountry", {VPRequestTypeGetCountry, kNoServer}},
        {"registerPush", {VPRequestTypeRegisterPush, kNoServer}},
        {"unregisterPush", {VPRequestTypeUnregisterPush, kNoServer}},
        {"showPushNSmsSetting", {kUntagged, kNoServer}},
        {"showBanner",
         {VPRequestTypeGetBannerList, CODE_NOT_REGISTERED_BANNER, "{}", "OnBannerFailed"}},
        {"showEndingBanner",
         {VPRequestTypeGetBannerList, CODE_NOT_REGISTERED_BANNER, "{}", "OnEndingBannerFailed"}},
        {"showInputCoupon", {VPRequestTypePutCouponPin, kNoServer}},
        {"showSettlementFund", {kUntagged, kNoServer}},
        {"getPromotion", {VPRequestTypeGetPromotion, CODE_PROMOTION_DATA_EMPTY}},
        {"showPromotion", {VPRequestTypeShowPromotion, CODE_PROMOTION_DATA_EMPTY}},
        {"webShop", {VPRequestTypeWebShop, kNoServer}},
        {"getFriends", {VPRequestTypeGetFriends, kNoSns}},
        {"post", {VPRequestTypePostFacebook, kNoSns}},
        {"postImage", {VPRequestTypePostImageFacebook, kNoSns}},
        {"snsConnect", {VPRequestTypeSNSConnect, kNoSns}},
        {"snsDisconnect", {VPRequestTypeSNSDisconnect, kNoSns}},
        {"fbFetchDeferredAppLink", {VPRequestTypeFetchDeferredAppLink, kNoSns}},
        {"fbAppInvite", {VPRequestTypeAppInviteFacebook, kNoSns}},
        {"fbShare", {VPRequestTypeShareFacebook, kNoSns}},
        {"fbGetFriends", {VPRequestTypeGetFriends, kNoSns}},
        {"fbAddPermission", {kUntagged, kNoSns}},
        {"showAchievement", kNoGameScreen},
        {"showAllLeaderBoard", kNoGameScreen},
        {"showLeaderBoard", kNoGameScreen},
        {"setStepsAchievementImmediate", {SetStepsAchievementImmediate, kNoGames}},
        {"unlockAchievementImmediate", {UnlockAchievementImmediate, kNoGames}},
        {"incrementAchievementImmediate", {IncrementAchievementImmediate, kNoGames}},
        {"loadAchievementData", {LoadAchievementData, kNoGames}},
        {"submitScoreImmediate", {SubmitScoreImmediate, kNoGames}},
        {"loadCurrentPlayerLeaderboardScore", {LoadCurrentPlayerScore, kNoGames}},
        {"connectGamePlatform", {ConnectGamePlatform, kNoGames}},
        {"disconnectGamePlatform", {DisconnectGamePlatform, kNoGames}},
        {"logoutGamePlatform", {LogoutGamePlatform, kNoGames}},
        {"screenCapture", {ScreenCapture, kNoGames}},
        {"getPlayerStats", {GetPlayerStats, kNoGames}},
    };
    return answers;
}

// Gives the tag that answers a login of this type. A type without a case, such as
// VPLoginTypeZVAccount, is answered with the general login tag.
VPA::VPRequestTypeTag LoginTag(VPLoginType type) {
    using enum VPLoginType;
    switch (type) {
        case VPLoginTypeGuest: return VPRequestTypeLoginWithGuest;
        case VPLoginTypeZVCom: return VPRequestTypeLoginWithZV;
        case VPLoginTypeFaceBook: return VPRequestTypeLoginWithFB;
        case VPLoginTypeGooglePlus: return VPRequestTypeLoginWithGPlus;
        case VPLoginTypeKakao: return VPRequestTypeLoginWithKakao;
        case VPLoginTypeNaverChannel: return VPRequestTypeLoginWithNaverChannel;
        case VPLoginTypeEmail: return VPRequestTypeLoginWithEmail;
        case VPLoginTypeTwitter: return VPRequestTypeLoginWithTwitter;
        case VPLoginTypeNaver: return VPRequestTypeLoginWithNaver;
        case VPLoginTypeZVGameId: return VPRequestTypeLoginWithZVGameId;
        case VPLoginTypePlayParkId: return VPRequestTypeLoginWithPlayPark;
        case VPLoginTypeZVNet: return VPRequestTypeLoginWithZVNet;
        case VPLOginTypeGameCenter: return VPRequestTypeLoginWithGameCenter;
        default: return VPRequestTypeLogin;
    }
}

// Any type other than Twitter and Google Plus is answered with the Facebook tag, so an unknown
// number still gets an answer.
VPA::VPRequestTypeTag SnsUserInfoTag(VPA::VPSnsType type) {
    switch (type) {
        case VPA::VPSnsType::VPSnsTypeTwitter: return VPRequestTypeSNSGetUserInfoWithTwitter;
        case VPA::VPSnsType::VPSnsTypeGooglePlus: return VPRequestTypeSNSGetUserInfoWithGPlus;
        default: return VPRequestTypeSNSGetUserInfoWithFacebook;
    }
}

/// For the countries that the game is offered in; any other reads as the default.
std::string LetterCode(VPA::VPCountry country) {
    using enum VPA::VPCountry;
    static const std::map<VPA::VPCountry, std::string> codes = {
        {Brazil, "BR"},
        {China, "CN"},
        {France, "FR"},
        {Germany, "DE"},
        {Indonesia, "ID"},
        {Italy, "IT"},
        {Japan, "JP"},
        {Korea, "KR"},
        {Philippines, "PH"},
        {Portugal, "PT"},
        {Russia, "RU"},
        {Spain, "ES"},
        {Taiwan, "TW"},
        {Thailand, "TH"},
        {Turkey, "TR"},
        {VietNam, "VN"},
        {UnitedKingdomofGreatBritainandNorthernIreland, "GB"}};
    const auto found = codes.find(country);
    // "US" has no row in the table, because it is what a country without a row gives. Korea, which
    // has one, gives "KR".
    return found == codes.end() ? "US" : found->second;
}

// `text` is quoted and escaped here, but `result` goes in as it is, so it must already be valid
// JSON. The doubled braces in the format print as single ones.
std::string ResultJson(VPA::VPRequestTypeTag tag, VPA::VPErrorCode code, const std::string& text,
                       const std::string& result) {
    return fmt::format(
        R"({{"errorCode":{},"requestTag":{},"errorText":{},"errorDetail":"","result":{}}})",
        ToInt(code), ToInt(tag), VPA::QuoteJson(text), result);
}

/// The desktop has no runtime permissions to give.
std::string DeniedPermissionsJson(const JsonValue& args) {
    // Argument 0 is the list of permissions and argument 1 the request code. There is one "-1" for
    // each permission asked for, so two permissions give two denials and the lists keep the same
    // length.
    const std::vector<std::string> denials(args.At(0).Items().size(), "-1");
    return fmt::format(R"({{"requestCode":{},"permissions":{},"grantResults":{}}})",
                       args.At(1).AsInt(), args.At(0).ToString(), VPA::Argument(denials).Json());
}

/// The texts of an argument text that holds only texts, as `VPAccount` writes an event's two, or
/// nothing when it holds anything else. Reading them here takes a fifth of the time of the JSON
/// library, and an event is reported for every card and goods that a reply grants.
std::optional<std::vector<std::string>> TextsOf(std::string_view args) {
    std::vector<std::string> texts;
    size_t at = 0;
    // A carriage return is not skipped. Text that has one between its parts gives nothing here and
    // is left to the JSON library.
    const auto skip_space = [&] {
        while (at < args.size() && (args[at] == ' ' || args[at] == '\n' || args[at] == '\t')) ++at;
    };
    // Consumes `c` only when it is the next character after any space. On a mismatch just the
    // space is passed, so the caller can try another character at the same place.
    const auto take = [&](char c) {
        skip_space();
        if (at >= args.size() || args[at] != c) return false;
        ++at;
        return true;
    };
    if (!take('[')) return std::nullopt;
    // An empty array is a valid answer with no texts, unlike nullopt, which means that the text
    // could not be read here.
    if (take(']')) return texts;
    do {
        // Whatever does not start with a quote ends the attempt: ["a",1] fails at the 1, and
        // ["a",] at the closing bracket.
        if (!take('"')) return std::nullopt;
        // The reference stays valid while the text is filled, because the vector grows again only
        // in the next round.
        std::string& text = texts.emplace_back();
        for (;;) {
            // Copies whole runs up to the next quote or backslash instead of single characters.
            // For a\nb" it appends a, then a line break for the escape, then b, and stops at the
            // quote.
            const size_t end = args.find_first_of("\"\\", at);
            if (end == std::string_view::npos) return std::nullopt;
            text.append(args.substr(at, end - at));
            at = end + 1;
            if (args[end] == '"') break;
            // The text ended right after a backslash, so there is no character left to read as the
            // escape.
            if (at >= args.size()) return std::nullopt;
            switch (args[at++]) {
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                case '/': text += '/'; break;
                case 'b': text += '\b'; break;
                case 'f': text += '\f'; break;
                case 'n': text += '\n'; break;
                case 'r': text += '\r'; break;
                case 't': text += '\t'; break;
                default: return std::nullopt;  // \u, for the JSON library
            }
        }
    } while (take(','));
    if (!take(']')) return std::nullopt;
    skip_space();
    // Anything but space after the closing bracket makes the whole text invalid, even though the
    // texts before it were read.
    if (at != args.size()) return std::nullopt;
    return texts;
}

// These methods get no answer through Send. ExecuteMethod just refreshes `fields_` for them.
// getLoginType is not among them, because it is answered with a result.
bool IsQuery(const std::string& method) {
    for (const char* query :
         {"loadLoginType", "loadCountry", "getCountryLetterCode", "loadLocale",
          "isEnableGamePlatform", "loadUUID", "getTallyFieldDefaultValues",
          "getTallyVantorDeviceId", "getTallyJsonClientMetadata", "getOptions"}) {
        if (method == query) return true;
    }
    return false;
}

}  // namespace

// `journal_` and `store_` are built from `folder_`, not from the parameter, which has been moved
// from by then. That needs `folder_` to be declared before them in the class, since members are
// built in declaration order.
DesktopAccountSdk::DesktopAccountSdk(std::filesystem::path folder, PromptPresenter present)
    : folder_(std::move(folder)),
      present_(std::move(present)),
      journal_(folder_),
      store_(folder_) {}

void DesktopAccountSdk::ExecuteMethod(const std::string& method, const std::string& args,
                                      const std::string& call_id) {
    // While there is no account, each call tries to open it again, so a cause that goes away needs
    // no restart. The error text is kept for RequireAccount to report, and calls that need no
    // account carry on.
    if (!account_) {
        try {
            account_ = LocalAccount::Open(folder_);
        } catch (const std::runtime_error& error) {
            account_error_ = error.what();
        }
    }
    if (IsQuery(method)) return FillQueryFields();
    // A shortcut for the frequent event report. If the arguments are not exactly two plain texts,
    // the call goes on below, where no handler knows it and Record reads the same event from the
    // parsed JSON.
    if (method == "reportTallyCustomEvent") {
        if (const auto texts = TextsOf(args); texts && texts->size() == 2)
            return RecordEvent(texts->at(0), texts->at(1));
    }
    const Call call{method, JsonValue::Parse(args), call_id};
    // The first handler that returns true ends the chain, because || does not evaluate the rest. A
    // handler must therefore return true once it has answered, even with a failure, or the call
    // would also be recorded as unknown.
    const bool handled = HandleSetting(call) || HandleAccount(call) || HandleBilling(call) ||
                         HandleScreen(call) || HandleFixedAnswer(call);
    if (!handled) Record(call);
}

// Refreshes all the fields that depend on the account or the country, whichever query was made.
// Without an account the login type is VPLoginTypeNotLogined and both ids are empty.
void DesktopAccountSdk::FillQueryFields() {
    fields_.loginType = account_ ? account_->login_type : VPLoginType::VPLoginTypeNotLogined;
    fields_.countryLetterCode = LetterCode(fields_.country);
    fields_.uuid = fields_.tallyVantorDeviceId = account_ ? account_->device_id : "";
    fields_.tallyJsonClientMetadata = VPA::dicToString(
        {{"platform", "desktop"}, {"app_version", std::string(core::ProjectVersion())}});
}

// The setters keep their value in `fields_` and send no answer.
bool DesktopAccountSdk::HandleSetting(const Call& call) {
    const JsonValue value = call.args.At(0);
    if (call.method == "setCountry") {
        fields_.country = VPA::VPCountry{value.AsInt()};
    } else if (call.method == "setLocale") {
        fields_.locale = VPA::VPLocale{value.AsInt()};
    } else if (call.method == "setOptions") {
        fields_.vpOptionJsonStr = value.AsText();
    } else if (call.method == "setTallyFieldDefaultValues") {
        fields_.getTallyFieldDefaultValues = value.AsText();
        // These defaults are written to the journal too, unlike the other settings, which stay in
        // memory.
        journal_.Record(call.method, value.AsText());
    } else if (call.method == "gcmInit") {
        // This answer is a bare number, with neither the result JSON nor a call id.
        Send("OnGCMResult", std::to_string(ToInt(CODE_NETWORK_UNAVAILABLE)));
    } else {
        return false;
    }
    return true;
}

bool DesktopAccountSdk::HandleAccount(const Call& call) {
    if (call.method == "enterPell") {
        // RequireAccount has already sent the failure when it returns false, so there is no else
        // branch. A second answer would go out under the same call id.
        if (RequireAccount(call, VPRequestTypeEnterPell)) Succeed(call, VPRequestTypeEnterPell);
    } else if (call.method == "getUserInfo") {
        if (RequireAccount(call, VPRequestTypeGetUserInfo)) {
            Succeed(call, VPRequestTypeGetUserInfo, UserInfoJson());
        }
    } else if (call.method == "getLoginType") {
        // The stored type may be older than the last login or logout, since Commit does not touch
        // `fields_`, so it is refreshed before it is read.
        FillQueryFields();
        Succeed(call, VPRequestTypeGetLoginType,
                VPA::dicToString({{"loginType", ToInt(fields_.loginType)}}));
    } else if (call.method == "login") {
        Login(call);
    } else if (call.method == "logout") {
        // True means handled, not successful: the failure has been sent, and the other handlers
        // must not see the call.
        if (!RequireAccount(call, VPRequestTypeLogout)) return true;
        // The member number stays: no other device could sign in to recover the progress.
        LocalAccount guest = *account_;
        guest.login_type = VPLoginType::VPLoginTypeGuest;
        Commit(guest, call, VPRequestTypeLogout);
    } else if (call.method == "setPushAgreement") {
        // Any value but PushAgree counts as a refusal. The choice also picks the tag, so the
        // answer tells whether push was turned on or off.
        const bool agreed = call.args.At(0).AsInt() == VPA::VPPushAgreementType::PushAgree;
        const Tag tag = agreed ? VPRequestTypeOnPush : VPRequestTypeOffPush;
        if (!RequireAccount(call, tag)) return true;
        LocalAccount changed = *account_;
        changed.push_agreed = agreed;
        Commit(changed, call, tag);
    } else {
        return false;
    }
    return true;
}

// There are three ways through: no type asks the player with a prompt, the guest type signs in at
// once, and every other type is refused under its own tag.
void DesktopAccountSdk::Login(const Call& call) {
    const std::optional<int> type = call.args.At(0).TryInt();
    const Tag tag = type ? LoginTag(VPLoginType{*type}) : VPRequestTypeLogin;
    if (!RequireAccount(call, tag)) return;
    // `call` and `tag` are captured by value, because the prompt may be answered after Login has
    // returned and its references have gone.
    const auto sign_in = [this, call, tag](VPLoginType as) {
        // The copy is taken when the sign-in happens, not when it was asked for, so a change made
        // while the prompt was open is kept.
        LocalAccount changed = *account_;
        changed.login_type = as;
        Commit(changed, call, tag,
               VPA::dicToString({{"vpSn", changed.member_number}, {"vpToken", access_token_}}));
    };
    if (!type) {
        Present(ServicePrompt::Kind::SignIn, account_->member_code, [=, this](bool accepted) {
            if (accepted) return sign_in(VPLoginType::VPLoginTypeZVAccount);
            Fail(call, tag, CODE_LOGIN_USER_CANCELED, "The login was cancelled.");
        });
    } else if (tag == VPRequestTypeLoginWithGuest) {
        sign_in(VPLoginType::VPLoginTypeGuest);
    } else {
        Fail(call, tag, CODE_UNAUTHORIZED_LOGIN_TYPE, kUnavailable);
    }
}

// Reads `account_` without a check, so the caller must have passed RequireAccount first. The token
// goes between quotes unescaped and must hold no quote or backslash. `pushAgree` is written as 0
// or 1, and `memType` as a number inside a text.
std::string DesktopAccountSdk::UserInfoJson() const {
    return fmt::format(R"({{"vpsn":{},"vpToken":"{}","vpaCode":{},"pushAgree":{},)"
                       R"("vpsnUserInfo":{{"memType":"{}","email":""}}}})",
                       VPA::QuoteJson(account_->member_number), access_token_,
                       VPA::QuoteJson(account_->member_code), int{account_->push_agreed},
                       ToInt(account_->login_type));
}

// None of these calls needs an account, so products, payments and restores work even when the
// account could not be opened.
bool DesktopAccountSdk::HandleBilling(const Call& call) {
    if (call.method == "billingRequestProducts") {
        Succeed(call, VPRequestTypeBillingRequestProducts,
                TestStore::ProductsJson(call.args.At(0).Items()));
    } else if (call.method == "billingPayment") {
        Pay(call);
    } else if (call.method == "billingRestore") {
        Succeed(call, VPRequestTypeBillingRestore, store_.PendingJson());
    } else {
        return false;
    }
    return true;
}

void DesktopAccountSdk::Pay(const Call& call) {
    constexpr Tag kTag = VPRequestTypeBillingPayment;
    // The argument is a text that itself holds JSON, so it has to be parsed a second time to reach
    // its members.
    const JsonValue payment = JsonValue::Parse(call.args.At(0).AsText());
    const auto product = TestStore::FindProduct(payment["productId"].AsText());
    // An unknown product is refused before the prompt, so the player is never asked to pay for
    // something that cannot be bought.
    if (!product) {
        return Fail(call, kTag, CODE_BILLING_VENDOR_ITEM_UNAVAILABLE_ERR,
                    "There is no such product.");
    }
    // The callback holds its own copies of the call, the payment and the product, since it may run
    // after Pay has returned.
    Present(ServicePrompt::Kind::Payment, product->price, [=, this](bool accepted) {
        if (!accepted) {
            Fail(call, kTag, CODE_BILLING_VENDOR_PURCHASE_USER_CANCEL,
                 "The purchase was cancelled.");
        } else if (const auto paid =
                       store_.Pay(product->productId, payment["servicePayload"].AsText())) {
            Succeed(call, kTag, *paid);
        } else {
            Fail(call, kTag, CODE_BILLING_LOCAL_INVENTORY_SAVE_FAILED,
                 "The purchase cannot be saved.");
        }
    });
}

bool DesktopAccountSdk::HandleScreen(const Call& call) {
    const std::string& method = call.method;
    if (method == "showPlate" || method == "showCustomerService" || method == "showHelpCenter" ||
        method == "showFAQ") {
        // The prompt opens without an account too, with an empty member code. No callback is
        // given, so closing it sends no answer.
        Present(ServicePrompt::Kind::CustomerService, account_ ? account_->member_code : "");
    } else if (method == "showWeb" || method == "showEventWeb") {
        // The address is the second argument of showWeb but the first of showEventWeb.
        Present(ServicePrompt::Kind::WebAddress,
                call.args.At(method == "showWeb" ? 1 : 0).AsText());
    } else if (method == "showNotice") {
        // There are no notices, so the screen is over at once.
        Send("OnClose", R"({"errorCode":0,"requestTag":52,"screenName":"notice"}$)" + call.id);
    } else if (method == "requestPermissions") {
        Send("OnRequestPermissionsResult", DeniedPermissionsJson(call.args) + "$" + call.id);
    } else {
        return false;
    }
    return true;
}

// Answers from the table. getSnsUserInfo stands apart, because its tag depends on the network
// named in the argument, which a fixed row cannot express.
bool DesktopAccountSdk::HandleFixedAnswer(const Call& call) {
    if (call.method == "getSnsUserInfo") {
        Fail(call, SnsUserInfoTag(VPA::VPSnsType{call.args.At(0).AsInt()}), CODE_SNS_NOT_CONNECTED,
             kUnavailable);
        return true;
    }
    const auto found = FixedAnswers().find(call.method);
    if (found == FixedAnswers().end()) return false;
    const FixedAnswer& answer = found->second;
    // Succeed always reports to OnResult, so the row's handler matters only for a refusal.
    if (answer.code == Success) {
        Succeed(call, answer.tag, answer.result);
    } else {
        Fail(call, answer.tag, answer.code, kUnavailable, answer.handler);
    }
    return true;
}

void DesktopAccountSdk::Record(const Call& call) {
    if (call.method != "reportTallyCustomEvent") {
        return journal_.Record(call.method, call.args.ToString());
    }
    RecordEvent(call.args.At(0).AsText(), call.args.At(1).AsText());
}

// Both ways of reading an event meet here, so the journal and the store treat them alike. `fields`
// is JSON text, and it is parsed only for the one event that names a product.
void DesktopAccountSdk::RecordEvent(const std::string& event, const std::string& fields) {
    journal_.Record(event, fields);
    // A real store learns from the game server that a purchase was credited. This one has no
    // server, and learns it from the event that the game reports after every credit.
    if (event == "purchase_f") store_.MarkDelivered(JsonValue::Parse(fields)["iap_sku"].AsText());
}

// Sends the failure itself, with the text kept from opening the account. After false, the caller
// must neither answer again nor read `account_`.
bool DesktopAccountSdk::RequireAccount(const Call& call, Tag tag) {
    if (!account_) Fail(call, tag, CODE_NOT_FOUND_LOGIN_INFO, account_error_);
    return account_.has_value();
}

void DesktopAccountSdk::Commit(const LocalAccount& changed, const Call& call, Tag tag,
                               const std::string& result) {
    // Saving comes first, so when it fails the account in memory still matches the one on disk,
    // and the caller is told that nothing changed.
    if (!changed.Save(folder_)) {
        return Fail(call, tag, CODE_PERMISSION_DENIED, "The account cannot be saved.");
    }
    account_ = changed;
    Succeed(call, tag, result);
}

// Shows a prompt and passes its answer to `on_answer`, which may be empty when nothing depends on
// it.
void DesktopAccountSdk::Present(ServicePrompt::Kind kind, std::string subject,
                                std::function<void(bool)> on_answer) {
    // The callbacks use `this`, and the prompt can outlive it. The weak pointer lets a late answer
    // be dropped once `alive_` has expired, without keeping the object alive.
    present_({kind, std::move(subject), [alive = std::weak_ptr(alive_), on_answer](bool accepted) {
                  if (on_answer && !alive.expired()) on_answer(accepted);
              }});
}

// `result` must be JSON already, since ResultJson inserts it unquoted.
void DesktopAccountSdk::Succeed(const Call& call, Tag tag, const std::string& result) {
    Send("OnResult", ResultJson(tag, Success, "", result) + "$" + call.id);
}

// A refusal always carries an empty result object, so a listener finds the member present after a
// failure as well.
void DesktopAccountSdk::Fail(const Call& call, Tag tag, Code code, const std::string& text,
                             const char* handler) {
    Send(handler, ResultJson(tag, code, text, "{}") + "$" + call.id);
}
