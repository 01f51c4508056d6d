/*
 * Builds a table of panels, each a list of labels paired with closures, which the demo screen
 * turns into menus. Constructing it runs none of those closures; they run when the screen looks a
 * label up with Find and calls the button's run. A closure typically calls the shared VPAccount
 * instance with fixed arguments, and answers come back either as a return value that is logged or
 * through the screen passed as listener. Small factory methods build the repeated shapes, and
 * helpers below them hold operations that need several steps. The closures capture this, so the
 * object has to outlive the buttons it hands out.
 */
#include "platform/demo/demo_buttons.h"

#include "core/settings.h"
#include "platform/demo/demo_screen.h"
#include "platform/desktop/local_account.h"
#include "platform/sdk/account.h"
#include "platform/sdk/constants.h"

namespace {

using VPA::VPAccount;
using enum VPA::VPLoginType;

std::string TestPage() { return DemoSetting("test_site") + "/client/test"; }
// Achievement(4) reads the setting platform.demo.achievement_4. The number only selects a setting;
// the identifier given to the SDK is that setting's text.
std::string Achievement(int number) { return DemoSetting("achievement_" + std::to_string(number)); }
std::string Leaderboard() { return DemoSetting("leaderboard"); }
// Joins the configured prefix and a short name, so button code can say "item001" while the SDK
// receives the full product id.
std::string Product(const std::string& name) { return DemoSetting("product_prefix") + name; }
// A TextMap holds text on both sides, which is why the level is written as "13" and not as a
// number, unlike the mixed values in SampleDefaults().
VPA::TextMap Meta() { return {{"nick_name", DemoSetting("nickname")}, {"level", "13"}}; }

// The values deliberately differ in type: text, a boolean, an integer and a fraction, so one call
// passes all four kinds through a FieldMap.
VPA::FieldMap SampleDefaults() {
    return {{"app_version", "3.0.0"},
            {"developer_device_id", DemoSetting("device_id")},
            {"is_push_agree", true},
            {"vip_level", 5},
            {"android_version", 1.342}};
}

VPA::FieldMap SamplePurchase() {
    return {{"store_id", "Google Play Store"}, {"payment_type", "Store credit"},
            {"displayed_price", "₩5000"},      {"price_locale", "KRW"},
            {"iap_sku", Product("item.002")},  {"receipt_id", "GPA.0827-5678-2222-3333"}};
}

}  // namespace

// Puts the name under platform.demo, so "leaderboard" reads platform.demo.leaderboard. The buttons
// call this inside their closures, so a setting is looked up at the press and not when the panels
// are built.
std::string DemoSetting(const std::string& name) {
    return core::Settings::Current().Text("platform.demo." + name, "");
}

// Only binds the screen reference and calls nothing on it, so a screen that is still being
// constructed can be passed in. The panel methods used below capture this, which is also why the
// class cannot be copied: a copy's closures would still point at the first object.
DemoButtons::DemoButtons(VPASDKDemo& screen) : screen_(screen), account_(VPAccount::Instance()) {
    // Filled once here and later passed by address to the customer service, help center and plate
    // calls, so these three share one object.
    info_.Add("GameID", "1003");
    info_.Add("ChracterName", "Pell");
    info_.questionInfos = {"GameVersion", "CHRACTERID"};
    // Order matters: a panel with a parent must come after that parent, because the screen
    // attaches the opening button to the parent's already created grid. Country therefore follows
    // Platform, and Login by Type follows Account. The third value must equal the parent's title
    // exactly, as it is used to find the panel by name.
    panels_ = {{"Platform", Platform()},
               {"Country", Countries(), "Platform"},
               {"Locale", Locales(), "Platform"},
               {"Account", Account()},
               {"Login by Type", LoginTypes(), "Account"},
               {"Games", GamePlatform()},
               {"Facebook", Facebook()},
               {"Twitter", Twitter()},
               {"Banners", Banners()},
               {"Events", Events()},
               {"Tally", Tally()},
               {"Options", Options()},
               {"Push", Push()},
               {"Billing", Billing()}};
}

// Searches the panels in order and returns the first button whose whole label matches. Labels
// therefore have to be unique across all panels, not just within one; a second button with the
// same label could never be reached.
const DemoButton* DemoButtons::Find(const std::string& label) const {
    // Iterating by reference is required: the returned pointer refers to an element inside
    // panels_, and a copied panel would be gone on return. The pointer stays good for this
    // object's lifetime because panels_ is not changed after construction.
    for (const DemoPanel& panel : panels_) {
        const auto found = std::ranges::find(panel.buttons, label, &DemoButton::label);
        if (found != panel.buttons.end()) return &*found;
    }
    // PellSdkBtn relies on this null to log an unknown label instead of running something.
    return nullptr;
}

DemoButtons::List DemoButtons::Platform() {
    // Operations whose sole parameter is a listener go through Ask. Those that return an answer
    // directly are wrapped in a closure that logs it, and those with further arguments get a
    // closure of their own.
    return {
        Ask("EnterPell", &VPAccount::EnterPell),
        Ask("Get ServiceInfo", &VPAccount::GetServiceInfo),
        Ask("Show Terms of Agree", &VPAccount::ShowTermsOfAgree),
        {"Get Country", [this] { Log("Country: " + core::ToString(account_.getCountry())); }},
        {"Get Country Letter Code", [this] { Log("Country: " + account_.GetCountryLetterCode()); }},
        {"Load Located Country",
         [this] {
             // Written before the request starts, so this heading stands above whatever a callback
             // may print.
             Log("Load Located Country : ");
             account_.LoadLocatedCountry(&screen_);
         }},
        {"Get Locale", [this] { Log("Locale: " + core::ToString(account_.getLocale())); }},
        {"Show Settlement Fund",
         [this] { account_.ShowSettlementFund("itemName", "itemPrice:30$", &screen_); }},
        {"Show Customer Service", [this] { account_.ShowCustomerService(&info_, &screen_); }},
        {"Show Help Center", [this] { account_.ShowHelpCenter(&info_); }},
        {"Show Plate", [this] { account_.ShowPlate(0, &info_, &screen_); }},
        {"Show Notice", [this] { account_.ShowNotice(); }},
        {"Show FAQ", [this] { account_.ShowFAQ(); }},
        Note("Show Forum", "//Does not support.\n//Native Method - showForum()"),
        {"Show Today", [this] { account_.ShowToday(0); }},
        {"Show Web", [this] { account_.ShowWeb("Vantor", DemoSetting("home_page")); }},
        {"Show Web With PostData", [this] { account_.ShowWeb("ZV", TestPage(), "postData"); }},
        {"Show Event Web",
         [this] { account_.ShowEventWeb(TestPage() + "?client_id=" + DemoSetting("client_id")); }},
        {"Show WebShop(Scheme)", [this] { OpenWebShop(true); }},
        {"Show WebShop(Meta)", [this] { OpenWebShop(false); }},
    };
}

DemoButtons::List DemoButtons::Countries() {
    using enum VPA::VPCountry;
    // The enumerators are imported inside this function only, so short names such as China do not
    // leak into the rest of the file. The label is just display text and lookup key; the second
    // argument decides which country is set.
    return {
        Country("BR (Brazil)", Brazil),
        Country("CN (China)", China),
        Country("FR (France)", France),
        Country("DE (Germany)", Germany),
        Country("ID (Indonesia)", Indonesia),
        Country("IT (Italy)", Italy),
        Country("JP (Japan)", Japan),
        Country("KR (Korea)", Korea),
        Country("PH (Philippines)", Philippines),
        Country("PT (Portugal)", Portugal),
        Country("RU (Russia)", Russia),
        Country("ES (Spain)", Spain),
        Country("TW (Taiwan)", Taiwan),
        Country("TH (Thailand)", Thailand),
        Country("TR (Turkey)", Turkey),
        Country("US (UnitedStatesofAmerica)", UnitedStatesofAmerica),
        Country("VN (VietNam)", VietNam),
        Country("GB (UnitedKingdomofGreatBritain)", UnitedKingdomofGreatBritainandNorthernIreland),
    };
}

DemoButtons::List DemoButtons::Locales() {
    using enum VPA::VPLocale;
    // Two entries can share a language name, as pt_PT and pt_BR do, because the code in front
    // keeps the full labels distinct for Find.
    return {
        Locale("ko_KR (Korean)", KO_KR),
        Locale("en_US (English)", EN_US),
        Locale("ja_JP (Japanese)", JA_JP),
        Locale("zh_TW (Chinese_Tranditional)", ZH_TW),
        Locale("zh_CN (Chinese_Simplified)", ZH_CN),
        Locale("de_DE (German)", DE_DE),
        Locale("pt_PT (Portuguese)", PT_PT),
        Locale("pt_BR (Portuguese)", PT_BR),
        Locale("es_ES (Spanish)", ES_ES),
        Locale("ru_RU (Russia)", RU_RU),
        Locale("tr_TR (Turkish)", TR_TR),
        Locale("vi_VN (Vietnamese)", VI_VN),
        Locale("id_ID (Indonesian)", ID_ID),
        Locale("it_IT (Italian)", IT_IT),
        Locale("fr_FR (French)", FR_FR),
    };
}

DemoButtons::List DemoButtons::Account() {
    // Login appears here without arguments and in LoginTypes() with a login type. Ask's parameter
    // type selects the overload that takes just a listener.
    return {
        Note("Login by Queried Vpsn", "//Does not support."),
        Ask("Get Vantor SN", &VPAccount::GetVantorSN),
        Ask("Show Account Menu", &VPAccount::ShowAccountMenu),
        Note("Link With Google Account",
             "//Does not support.\n//Native Method - linkWithGoogleAccount()"),
        Ask("Logout", &VPAccount::Logout),
        Ask("Unregister", &VPAccount::UnregisterService),
        Ask("Show Login UI", &VPAccount::Login),
        Ask("Show Guest Data Backup", &VPAccount::ShowDataBackup),
        Ask("Show Guest Data Restore", &VPAccount::ShowDataRestore),
        Ask("Get User Info", &VPAccount::GetUserInfo),
        {"Get UUID", [this] { account_.getUUID(); }},
        {"Get Login Type", [this] { account_.GetLoginType(); }},
        Ask("Get Advertising Id", &VPAccount::GetAdvertisingId),
        Ask("Get Sns Connection Status", &VPAccount::getSnsConnectionStatus),
        Ask("Get Sns Token List", &VPAccount::getSnsTokenList),
    };
}

DemoButtons::List DemoButtons::LoginTypes() {
    // For the unsupported types the first text is the label and the second is what gets printed,
    // so they may differ: "Kakao" prints "kakao".
    return {
        LoginAs("VantorCom", VPLoginTypeZVCom),
        LoginAs("NaverChannel", VPLoginTypeNaverChannel),
        LoginAs("Email", VPLoginTypeEmail),
        UnsupportedLogin("DaumChannel", "DaumChannel"),
        UnsupportedLogin("ZVAccount", "ZVAccount"),
        UnsupportedLogin("ZVGameId", "ZVGameId"),
        UnsupportedLogin("VantorNet", "VantorNet"),
        LoginAs("Facebook_LoginByType", VPLoginTypeFaceBook),
        LoginAs("Twitter_LoginByType", VPLoginTypeTwitter),
        LoginAs("Google_LoginByType", VPLoginTypeGooglePlus),
        LoginAs("Naver", VPLoginTypeNaver),
        UnsupportedLogin("Legold", "legoId"),
        UnsupportedLogin("Kakao", "kakao"),
        UnsupportedLogin("PlayPark", "PlayPark"),
        LoginAs("GameCenter_LoginByType", VPLOginTypeGameCenter),
        LoginAs("Guest", VPLoginTypeGuest),
    };
}

DemoButtons::List DemoButtons::GamePlatform() {
    using namespace VPA::VPLeaderboardVariant;
    // Achievement and score updates come in pairs. The plain call gets no listener, so it reports
    // nothing back to the screen; the Immediate call takes the same arguments plus the screen.
    // Both increment buttons use achievement 4 with a step of 10, so they act on the same entry.
    return {
        Ask("Connect Game Platform", &VPAccount::ConnectGamePlatform),
        Ask("Disconnect Game Platform", &VPAccount::DisconnectGamePlatform),
        Ask("Logout Game Platform", &VPAccount::LogoutGamePlatform),
        {"Is Enable Game Platform",
         [this] {
             // The answer is a return value, so it can be logged at once without a listener
             // callback.
             Log("Is Enable Game Platform : " + core::ToString(account_.IsEnableGamePlatform()));
         }},
        Ask("Show Achievement", &VPAccount::showAchievement),
        {"Set Steps Achievement", [this] { account_.setStepsAchievement(Achievement(1), 1); }},
        {"Set Steps Achievement Immediate",
         [this] { account_.setStepsAchievementImmediate(Achievement(1), 1, &screen_); }},
        {"Unlock Achievement", [this] { account_.unlockAchievement(Achievement(2)); }},
        {"Unlock Achievement Immediate",
         [this] { account_.unlockAchievementImmediate(Achievement(3), &screen_); }},
        {"Increment Achievement", [this] { account_.incrementAchievement(Achievement(4), 10); }},
        {"Increment Achievement Immediate",
         [this] { account_.incrementAchievementImmediate(Achievement(4), 10, &screen_); }},
        {"Load Achievement Data", [this] { account_.loadAchievementData(true, &screen_); }},
        Ask("Show All Leader Board", &VPAccount::showAllLeaderBoard),
        {"Show Leader Board", [this] { account_.showLeaderBoard(Leaderboard(), &screen_); }},
        {"Submit Score", [this] { account_.submitScore(Leaderboard(), 5); }},
        {"Submit Score Immediate",
         [this] { account_.submitScoreImmediate(Leaderboard(), 5, &screen_); }},
        {"Load Current Score",
         [this] {
             // Both constants come from VPLeaderboardVariant, imported for this function only;
             // they choose the time span and the group of players for the score.
             account_.loadCurrentPlayerLeaderboardScore(Leaderboard(), TIME_SPAN_ALL_TIME,
                                                        COLLECTION_SOCIAL, &screen_);
         }},
        Ask("Screen Capture", &VPAccount::ScreenCapture),
        {"Get Player Stats", [this] { account_.GetPlayerStats(false, &screen_); }},
    };
}

DemoButtons::List DemoButtons::Facebook() {
    using enum SNSHasNextState;
    using enum VPA::VPSnsType;
    return {
        {"Connect FB", [this] { account_.snsConnect(VPSnsTypeFaceBook, &screen_); }},
        {"Disconnect FB", [this] { account_.snsDisconnect(VPSnsTypeFaceBook, &screen_); }},
        {"Get User Info by FB", [this] { account_.getSnsUserInfo(VPSnsTypeFaceBook, &screen_); }},
        {"Get FB Friend List",
         [this] {
             // Friends and invites use different SNSHasNextState values because each list is paged
             // on its own. Passing the wrong one would continue from another list's position.
             GetFriends(fbGetFriends, VPSnsTypeFaceBook, VPAccount::FRIEND_FILTER_TYPE_FRIENDS);
         }},
        {"Get FB Friend Invite List",
         [this] {
             // Differs from the friend list in both the paging state and the filter; the two have
             // to be changed together.
             GetFriends(fbGetInviteFriends, VPSnsTypeFaceBook,
                        VPAccount::FRIEND_FILTER_TYPE_INVITES);
         }},
        Note("FB Invite Friends", "//Unused functions."),
        {"FB Add Permission", [this] { account_.FbAddPermission({"user_friends"}, 0, &screen_); }},
        {"FB Log Purchase", [this] { account_.FBLogPurchase(2.22, "USD"); }},
        {"FB Log Event", [this] { LogFacebookEvents(); }},
        {"FB Activate App", [this] { account_.FBActivateApp(); }},
        {"FB Deactivate App", [this] { account_.FBDeactivateApp(); }},
        Ask("FB Fetch Deferred App Link", &VPAccount::FBFetchDeferredAppLink),
        {"FB App Invite",
         [this] {
             account_.FBAppInvite(DemoSetting("app_link"), DemoSetting("preview_image"), &screen_);
         }},
        {"FB Share",
         [this] {
             account_.FBShare("Play Account", "공유합니다", DemoSetting("app_link"),
                              DemoSetting("preview_image"), &screen_);
         }},
        {"Set Is Debug Enabled", [this] { account_.FBSetIsDebugEnabled(true); }},
    };
}

DemoButtons::List DemoButtons::Twitter() {
    using enum SNSHasNextState;
    using enum VPA::VPSnsType;
    // Mirrors the Facebook connect, user info and friend buttons with the Twitter network value,
    // but uses the twitter paging states, so moving through one network's list leaves the other's
    // position alone.
    return {
        {"Connect Twitter", [this] { account_.snsConnect(VPSnsTypeTwitter, &screen_); }},
        {"Disconnect Twitter", [this] { account_.snsDisconnect(VPSnsTypeTwitter, &screen_); }},
        {"Get User Info by Twitter",
         [this] { account_.getSnsUserInfo(VPSnsTypeTwitter, &screen_); }},
        {"Get Twitter Friend List",
         [this] {
             GetFriends(twitterGetFriends, VPSnsTypeTwitter, VPAccount::FRIEND_FILTER_TYPE_FRIENDS);
         }},
        {"Get Twitter Friend Invite List",
         [this] {
             GetFriends(twitterGetInviteFriends, VPSnsTypeTwitter,
                        VPAccount::FRIEND_FILTER_TYPE_INVITES);
         }},
    };
}

DemoButtons::List DemoButtons::Banners() {
    // Built step by step because most entries come from loops. The result holds 17 buttons: this
    // one, two for each of the five groups, and two for each of the three placements.
    List buttons = {{"Show Ending Banner", [this] { account_.ShowEndingBanner(&screen_); }}};
    for (const std::string group : {"1", "2", "3", "4", "5"}) {
        // The closure takes its own copy of group. The loop variable dies at the end of each pass,
        // long before the button is pressed, so capturing it by reference would leave a dangling
        // reference.
        buttons.push_back(
            {"Banner Group Code " + group, [=, this] { account_.ShowBanner(group, &screen_); }});
        buttons.push_back({"Get Banner Group Code " + group,
                           [=, this] { account_.GetBanners(group, &screen_); }});
    }
    for (const std::string number : {"1", "2", "3"}) {
        // The SDK identifier starts with a lower-case letter and the labels with a capital: number
        // "2" gives placement_2 for the call and "Get Placement_2" for the label. Only the former
        // is captured.
        const std::string placement = "placement_" + number;
        buttons.push_back(
            {"Get Placement_" + number, [=, this] { account_.GetPromotion(placement, &screen_); }});
        buttons.push_back({"Show Placement_" + number,
                           [=, this] { account_.ShowPromotion(placement, &screen_); }});
    }
    return buttons;
}

DemoButtons::List DemoButtons::Events() {
    using namespace VPA::Permission;
    return {
        {"Send Event",
         [this] { account_.SendEvent("Test", "SendEvent", "SendEvent! Test", "SendEvent! Test"); }},
        {"Send Screen", [this] { account_.SendScreen("Test Shot"); }},
        {"Send Ecommerce Transaction",
         [this] {
             // Uses the same "transactionID" text as the item button below, so both calls refer to
             // one transaction.
             account_.SendEcommerceTransaction("transactionID", "affiliation", 0, 0, 0,
                                               "currencyCode");
         }},
        {"Send Ecommerce Item",
         [this] {
             account_.SendEcommerceItem("transactionID", "name", "sku", "category", 1.0, 1,
                                        "currencyCode");
         }},
        {"Start Session", [this] { account_.StartSession(); }},
        {"End Session", [this] { account_.EndSession(); }},
        {"Set Ad Optout", [this] { account_.SetAdOptout(false); }},
        {"Share",
         [this] {
             account_.Share("VantorPlay", "Come Together", DemoSetting("mobile_home_page"));
         }},
        {"Request Permission",
         [this] {
             // The screen is passed as listener, so the outcome of the request arrives there and
             // not as a return value here.
             account_.RequestPermissions({READ_PHONE_STATE, READ_EXTERNAL_STORAGE}, 10, "",
                                         &screen_);
         }},
    };
}

DemoButtons::List DemoButtons::Tally() {
    // The empty closure for TallyInit is still callable. PellSdkBtn invokes run without checking
    // it, and a default-constructed std::function would throw std::bad_function_call instead.
    return {
        {"TallyInit", [] {}},
        {"SetTallyFieldDefaultValues",
         [this] { account_.SetTallyFieldDefaultValues(SampleDefaults()); }},
        {"GetTallyFieldDefaultValues",
         [this] {
             // Logs the masked form, whereas GetOptions uses ToString(); the sample defaults
             // contain a device id.
             Log("GetTallyFieldDefaultValues : " +
                 account_.GetTallyFieldDefaultValues().ToMaskedString());
         }},
        {"ReportTallyCustomEvent",
         [this] { account_.ReportTallyCustomEvent("purchase_f", SamplePurchase()); }},
        {"SetTallyOptionTrueAndInfo", [this] { account_.SetTallyOptions(true, "info"); }},
        {"SetTallyOptionFalseAndError", [this] { account_.SetTallyOptions(false, "error"); }},
        {"GetTallyVantorDeviceId",
         [this] { Log("VantorDeviceId : " + account_.GetTallyVantorDeviceId()); }},
        {"GetTallyJsonClientMetadata",
         [this] { Log("JsonClientMetadata : " + account_.GetTallyJsonClientMetadata()); }},
        {"ReportTallyRevenueEvent",
         [this] {
             // RandomDigits is evaluated inside the closure, so each press draws a new 12-digit
             // experiment id while the product, price and receipt stay the same.
             account_.ReportTallyRevenueEvent(Product("item.001"), "₩3000", "KRW",
                                              "GPA.1234-5678-1111-2222", "Google Play Store",
                                              "currency", {{"experiment_id", RandomDigits(12)}});
         }},
    };
}

DemoButtons::List DemoButtons::Options() {
    // Each variant sends a freshly built set of options, so presses do not add up: choosing
    // skipPushAgree after loginType sends an empty login list, not the earlier one. In the calls
    // below, std::nullopt means the setter is not called, while false is set explicitly, as the
    // reset button does for both flags.
    return {
        {"GetOptions", [this] { Log("GetOptions() : " + account_.GetOptions().ToString()); }},
        {"SetOptions(loginType+skipPushAgree)",
         [this] {
             SetOptions("loginType + skipPushAgree", {VPLoginTypeFaceBook, VPLoginTypeGooglePlus},
                        true, std::nullopt);
         }},
        {"SetOptions(loginType)",
         [this] {
             SetOptions(
                 "loginType",
                 {VPLoginTypeFaceBook, VPLoginTypeGooglePlus, VPLoginTypeGuest, VPLoginTypeDefault},
                 std::nullopt, std::nullopt);
         }},
        {"SetOptions(skipPushAgree)",
         [this] { SetOptions("skipPushAgree", {}, true, std::nullopt); }},
        {"SetOptions(googleSignInInsteadOfGcidLogin)",
         [this] {
             // The login list and the last flag are set here; the middle std::nullopt leaves
             // skipPushAgree at whatever a new VPOptions holds.
             SetOptions("googleSignInInsteadOfGcidLogin",
                        {VPLoginTypeFaceBook, VPLOginTypeGameCenter, VPLoginTypeGooglePlus,
                         VPLoginTypeGuest, VPLoginTypeDefault},
                        std::nullopt, true);
         }},
        {"SetOptions(reset)", [this] { SetOptions("reset", {VPLoginTypeDefault}, false, false); }},
    };
}

DemoButtons::List DemoButtons::Push() {
    return {
        {"Gcm Init", [this] { account_.pushInit(&screen_, DemoSetting("push_sender_id")); }},
        Ask("Show Push & Sms Setting", &VPAccount::ShowPushNSms),
        {"Reserve Local Push", [this] { ReserveLocalPushes(); }},
        {"Cancel Local Push",
         [this] {
             // This is the id of the second notification made by ReserveLocalPushes(). The one
             // with id 121 is not named here, so the ids in both places must be kept in step.
             account_.cancelLocalPush(122);
             // Printed as soon as the call returns. No result is consulted, so the line confirms
             // the call and not an outcome.
             Log("LocalPush Cancel Success");
         }},
        {"Cancel All Local Push",
         [this] {
             account_.cancelAllLocalPush();
             Log("LocalPush AllCancel Success");
         }},
    };
}

DemoButtons::List DemoButtons::Billing() {
    // Shows three ways to pay: a product with optional metadata, the same with a service payload,
    // and a complete ZVPPaymentInfo. The first button sends metadata and the second sends
    // std::nullopt, so both cases of that argument can be tried.
    return {
        {"Billing RequestProducts",
         [this] {
             // Product() adds the prefix at the press, so the request and the payment buttons
             // build their ids in the same way.
             account_.BillingRequestProducts(
                 {Product("item001"), Product("item002"), Product("item003")}, &screen_);
         }},
        Ask("Billing Restore", &VPAccount::BillingRestore),
        {"Dequeue Promoted product ID",
         [this] { Log("Promoted product id : " + account_.DequeuePromotedProductId()); }},
        {"Payment_item001",
         [this] { account_.BillingPayment(Product("item001"), Meta(), &screen_); }},
        {"Payment_item002",
         [this] { account_.BillingPayment(Product("item002"), std::nullopt, &screen_); }},
        {"Payment_item003",
         [this] { account_.BillingPayment(Product("item0012"), Meta(), &screen_); }},
        PaymentWithPayload("item001"),
        PaymentWithPayload("item002"),
        PaymentWithPayload("item003"),
        LimitedPayment("PaymentUserPeriod1", "item001", "item_user_between_10day_1time",
                       Buyer::User),
        LimitedPayment("PaymentUserPeriod3", "item002", "item_user_between_10day_3time",
                       Buyer::User),
        LimitedPayment("PaymentCharacterPeriod1", "item001", "item_character_between_10day_1time",
                       Buyer::Character),
        LimitedPayment("PaymentCharacterPeriod3", "item002", "item_character_between_10day_3time",
                       Buyer::Character),
        LimitedPayment("PaymentUserOncePerMonth", "item001", "item_user_after_300sec_1time",
                       Buyer::User),
        LimitedPayment("PaymentCharacterOncePerMonth", "item002",
                       "item_character_after_300sec_1time", Buyer::Character),
        {"GenerateNewCharacterId", [this] { screen_.GenerateCharacterId(); }},
    };
}

// Wraps an operation given as a pointer to member. The exact parameter type also settles
// overloaded names: &VPAccount::Login can only mean the version taking one listener.
DemoButton DemoButtons::Ask(const char* label, void (VPAccount::*operation)(VPA::IVPListener*)) {
    // The parentheses around account_.*operation are needed, because a call binds more tightly
    // than the .* operator.
    return {label, [=, this] { (account_.*operation)(&screen_); }};
}

DemoButton DemoButtons::Note(const char* label, const std::string& text) {
    // Although text is a reference parameter, capturing by value copies the string itself, so the
    // temporary built by UnsupportedLogin may vanish before the press.
    return {label, [=, this] { Log(text); }};
}

DemoButton DemoButtons::Country(const char* label, VPA::VPCountry country) {
    return {label, [=, this] {
                account_.setCountry(country);
                // Asks the SDK again instead of printing the captured value, so the log shows the
                // country the SDK holds after the change.
                Log(core::ToString(account_.getCountry()));
            }};
}

DemoButton DemoButtons::Locale(const char* label, VPA::VPLocale locale) {
    return {label, [=, this] {
                // Set first and read back afterwards, as in Country; swapping the two lines would
                // log the previous locale.
                account_.setLocale(locale);
                Log(core::ToString(account_.getLocale()));
            }};
}

DemoButton DemoButtons::LoginAs(const char* label, VPA::VPLoginType type) {
    return {label, [=, this] { account_.Login(type, &screen_); }};
}

DemoButton DemoButtons::UnsupportedLogin(const char* label, const std::string& type) {
    // For "PlayPark" the log gets two lines: "//Does not support." and "//Login by Type -
    // PlayPark". The account is not called.
    return Note(label, "//Does not support.\n//Login by Type - " + type);
}

DemoButton DemoButtons::PaymentWithPayload(const std::string& product) {
    // With "item001" the label is PaymentWithPayload_item001 and the purchase uses the prefixed
    // product id, but the payload's productName carries the bare "item001".
    return {"PaymentWithPayload_" + product, [=, this] {
                account_.BillingPayment(Product(product), Meta(),
                                        VPA::TextMap{{"productName", product}}, &screen_);
            }};
}

// Builds a payment whose limit is identified by item; product says what is bought. Buyer decides
// whether the current character is sent along, as needed for a limit counted by character.
DemoButton DemoButtons::LimitedPayment(const char* label, const std::string& product,
                                       const std::string& item, Buyer buyer) {
    return {label, [=, this] {
                // Assembled at the press, so the settings and the character id are current at that
                // moment.
                VPA::ZVPPaymentInfo payment(Product(product));
                payment.meta = Meta();
                payment.itemId = item;
                // The payload has to hold a map before the branch below reaches into it with the
                // arrow operator.
                payment.servicePayload = VPA::TextMap{{"item_id", item}};
                if (buyer == Buyer::Character) {
                    // The id goes into both the payment field and the service payload, taken from
                    // the same member so the two agree. Pressing GenerateNewCharacterId changes
                    // what the next purchase sends.
                    payment.characterId = screen_.currentCharacterId;
                    payment.servicePayload->Add("character_id", screen_.currentCharacterId);
                }
                account_.BillingPayment(payment, &screen_);
            }};
}

void DemoButtons::Log(const std::string& text) { screen_.PrintLog(text); }

void DemoButtons::OpenWebShop(bool by_scheme) {
    // Must be set before the dialog opens, since the dialog picks its title from it. DialogBtnOk
    // reads it again later to decide whether a listener is passed.
    screen_.webShopFormIsScheme = by_scheme;
    screen_.OpenWebShopDialog();
}

// Takes the paging state, network and filter separately; callers must pass a combination that
// belongs together, as nothing here checks it.
void DemoButtons::GetFriends(SNSHasNextState list, VPA::VPSnsType network, const char* filter) {
    // Comes first because NextFriendsPage() receives no argument and can learn which list is meant
    // only from the screen's state.
    screen_.hasNextState = list;
    account_.GetFriends(network, screen_.NextFriendsPage(), filter, &screen_);
}

// Covers four forms of FBLogEvent in a row: a predefined event name, a name with a value, a name
// with parameters, and a name with both.
void DemoButtons::LogFacebookEvents() {
    const VPA::TextMap parameters{{"mygame_name", "mygame"}};
    account_.FBLogEvent(VPA::VPFBAppEventName::CompletedTutorial);
    account_.FBLogEvent("EVENT2", 202.2);
    account_.FBLogEvent("EVENT3", parameters);
    account_.FBLogEvent("EVENT4", 202.3, parameters);
}

// An optional without a value skips its setter, so a caller can tell "leave alone" from "set to
// false". The text in what is used for the log line only.
void DemoButtons::SetOptions(const std::string& what, std::vector<VPA::VPLoginType> login_types,
                             std::optional<bool> skip_push_agree,
                             std::optional<bool> google_sign_in) {
    VPA::VPOptions options;
    options.defaultLoginTypeList = std::move(login_types);
    // Tests whether a value is present, not whether it is true: an optional holding false still
    // calls the setter with false.
    if (skip_push_agree) options.setSkipPushAgree(*skip_push_agree);
    if (google_sign_in) options.setGoogleSignInInsteadOfGcidLogin(*google_sign_in);
    account_.SetOptions(options);
    // Reads the options back from the account, so the log shows what it reports after the call and
    // not the local object.
    Log("SetOptions(" + what + ") : " + account_.GetOptions().ToString());
}

void DemoButtons::ReserveLocalPushes() {
    // Here the time is a delay: only the minute is filled in, and LOCAL_PUSH_TYPE_AFTER makes it
    // one minute from now. The raw string literal keeps the JSON quotes free of escapes.
    account_.dispatchLocalPush({121,
                                "121 - VPA Local Push Test for Android A-yo!!",
                                R"({"push_type":"type_after"})",
                                {.minute = 1},
                                VPAccount::LOCAL_PUSH_TYPE_AFTER});
    // With LOCAL_PUSH_TYPE_ON the same time fields give a fixed moment instead of a delay, so they
    // are all filled in. Cancel Local Push refers to this id.
    account_.dispatchLocalPush({122,
                                "122 - VPA Local Push Test for Android A-yo!!",
                                R"({"push_type":"type_on"})",
                                {2014, 9, 23, 10, 1, 12},
                                VPAccount::LOCAL_PUSH_TYPE_ON});
}
