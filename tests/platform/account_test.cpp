/*
 * Drives VPAccount against a scripted platform that records each call and delivers answers by
 * hand. A call that expects an answer carries an id, the first being Id2, and a delivered message
 * ends in a dollar sign and that id, which leads it back to the listener. ResultLog and ScreenLog
 * keep what arrives, so a test can also show that nothing did.
 */
#include <gmock/gmock.h>

#include "core/log.h"
#include "tests/platform/scripted_sdk.h"

namespace VPA {
namespace {

using testing::ElementsAre;

struct ScreenLog : IVPBannerListener, IVPOnCloseListener {
    void OnBannerClick(const std::string& land_info) override { seen.push_back(land_info); }
    void OnBannerFailed(const VPResult&) override { seen.push_back("failed"); }
    void OnBannerDismiss() override { seen.push_back("dismissed"); }
    void OnClose(const VPCloseResult& result) override { seen.push_back(result.screenName); }

    std::vector<std::string> seen;
};

struct Account : testing::Test {
    VPAccount account;
    ScriptedSdk& sdk = ScriptedSdk::AttachTo(account);
    ResultLog log;
};

// Numbers and booleans travel as quoted texts; 1 shifted by 40 is 1099511627776, which needs more
// than 32 bits. Ids are used up only by calls that carry one: login takes Id2, showPlate takes Id3
// although it is given nullptr, and billingRequestProducts gets Id4 after several calls without
// any.
TEST_F(Account, WritesEachKindOfArgument) {
    VPCSInfo info;
    info.questionInfos = {"q"};
    info.Add("k", "v");
    account.Login(VPLoginType::VPLoginTypeGuest, &log);
    account.pushInit(nullptr, "42");
    account.ShowPlate(nullptr);
    account.ShowHelpCenter(&info);
    account.WebShop(7, nullptr);
    account.submitScore("board", 1LL << 40);
    account.FBLogEvent("e");
    account.FBLogEvent("e", 2.5, {{"a", "x"}});
    account.BillingRequestProducts({"a", "b"}, &log);
    account.dispatchLocalPush({1, "m", "", {2024, 5, 17, 13, 5, 9}, 0});

    std::vector<std::string> sent;
    for (const auto& call : sdk.calls) sent.push_back(call.method + call.args + call.id);
    EXPECT_THAT(
        sent,
        ElementsAre(
            R"(login[ "9999" ]Id2)", R"(gcmInit[ "false", "42" ])", R"(showPlate[ "0", "" ]Id3)",
            R"(showHelpCenter[ "{\"questionInfos\":[ \"q\" ], \"k\":\"v\"}" ])",
            R"(webShop[ "7" ])", R"(submitScore[ "board", "1099511627776" ])",
            R"(fbLogEvent[ "e" ])", R"(fbLogEvent[ "e", "2.5", "{\"a\":\"x\"}" ])",
            R"(billingRequestProducts[ [ "a", "b" ] ]Id4)",
            R"(dispatchLocalPush{"notificationID":"1", "message":"m", "meta":"", "pushType":"0", )"
            R"("badgeNumber":"0", "time":{"year":"2024", "month":"5", "day":"17", "hour":"13", )"
            R"("minute":"5", "sec":"9"}})"));
}

TEST_F(Account, RefusesEmptyAnalyticsArgumentsBeforeSending) {
    EXPECT_THROW(account.ReportTallyCustomEvent("e", {}), std::invalid_argument);
    EXPECT_THAT([&] { account.ReportTallyRevenueEvent("p", "1", "", "", "s", "t"); },
                testing::ThrowsMessage<std::invalid_argument>(
                    "[ReportTallyRevenueEvent] priceLocale param is null or empty."));
    // Both calls must throw before anything goes out, so the platform has recorded none.
    EXPECT_TRUE(sdk.calls.empty());
}

TEST(Writers, EscapeThePlayersTextsAndLeaveOutWhatIsAbsent) {
    EXPECT_EQ(dicToString({{"none", {}}, {"a", "x\"y"}, {"n", 5}, {"b", true}}),
              R"({ "a" :"x\"y", "n" :5, "b" :true})");
    ZVPPaymentInfo payment("p1");
    EXPECT_EQ(payment.ToString(), R"({"productId":"p1"})");
    payment.itemId = "7";
    // Unescaped, this nickname would close its own quotes and add a key x to the object. Escaped,
    // it stays one text.
    payment.meta = TextMap{{"version", "1.0"}, {"nickname", R"(","x":"\)"}};
    EXPECT_EQ(payment.ToString(), R"({"productId":"p1", "itemId":"7", )"
                                  R"("meta":{"version":"1.0","nickname":"\",\"x\":\"\\"}})");
    // Texts of ASCII are escaped apart from the JSON library, and alike.
    for (const std::string& text :
         std::vector<std::string>{"plain", "q\"b\\s/", "\b\f\n\r\t", std::string("\x01\x1f\x7f", 3),
                                  "명 \"x\"", std::string("\xff\"", 2), ""}) {
        EXPECT_EQ(dicToString({{text, text}}),
                  "{ " + QuoteJson(text) + " :" + QuoteJson(text) + "}")
            << text;
        EXPECT_EQ(Argument(text).Json(), QuoteJson(text)) << text;
    }
}

TEST(Options, SurviveTheirTextAndDefaultWhenItIsUnreadable) {
    VPOptions options;
    options.setSkipPushAgree(true);
    options.defaultLoginTypeList = {VPLoginType::VPLoginTypeGuest};
    const VPOptions read = VPOptions::FromJson(options.ToString());
    EXPECT_TRUE(read.isSkipPushAgree());
    EXPECT_EQ(read.defaultLoginTypeList, options.defaultLoginTypeList);
    // The cut-off text does not throw but gives the defaults, in which skipPushAgree is -1, so an
    // option never set differs from one set to false.
    EXPECT_EQ(JsonValue::Parse(VPOptions::FromJson("{").ToString())["skipPushAgree"].AsInt(), -1);
}

// The banner gets Id2 and the notice Id3. The id follows the last dollar sign, so cost$5$Id2
// carries the text cost$5. Id2 stays valid after its first message. Dropped are an id never given
// out, a result sent to a banner listener, and the close of a screen named faq, which is not the
// one opened under Id3.
TEST_F(Account, DeliversByCallIdAndKindOfListener) {
    ScreenLog screens;
    account.ShowBanner("1", &screens);
    account.ShowNotice(&screens);
    sdk.Deliver("OnBannerClick", "cost$5$Id2");
    sdk.Deliver("OnBannerDismiss", "$Id2");
    sdk.Deliver("OnBannerDismiss", "$Id9");
    sdk.Deliver("OnResult", R"({"requestTag":5,"errorCode":0}$Id2)");
    sdk.Deliver("OnClose", R"({"screenName":"faq"}$Id3)");
    sdk.Deliver("OnClose", R"({"screenName":"notice"}$Id3)");
    EXPECT_THAT(screens.seen, ElementsAre("cost$5", "dismissed", "notice"));
}

TEST_F(Account, NeverReadsAMalformedMessageAsSuccess) {
    const core::LogCapture capture;
    account.GetUserInfo(&log);
    const std::string too_deep = std::string(100'000, '[') + std::string(100'000, ']');
    // In turn: no id, JSON cut short, an array instead of an object, a missing requestTag, and
    // nesting 100,000 deep. None may reach the listener, and the log may not repeat the text of
    // the second.
    for (const std::string& message : std::vector<std::string>{
             "no call id", R"({"vpToken":"secret$Id2)", "[]$Id2", R"({"errorCode":0}$Id2)",
             R"({"requestTag":5,"errorCode":0,"x":)" + too_deep + "}$Id2"}) {
        sdk.Deliver("OnResult", message);
    }
    EXPECT_TRUE(log.results.empty());
    EXPECT_FALSE(capture.Contains("secret"));

    // Id2 still works after the bad messages. A tag in quotes is read as 5, but an error code that
    // is no number must come out as something other than 0, which would mean success.
    sdk.Deliver("OnResult", R"({"requestTag":"5","errorCode":"oops"}$Id2)");
    ASSERT_EQ(log.results.size(), 1u);
    EXPECT_EQ(log.results[0].requestTag, 5);
    EXPECT_NE(log.results[0].errorCode, 0);
}

TEST_F(Account, DropsTheAnswerOfAListenerThatIsGone) {
    std::optional<ResultLog> listener(std::in_place);
    account.GetUserInfo(&*listener);
    // The optional reuses its storage, so the address alone cannot tell the new listener from the
    // one that asked. The answer belongs to the old one and must be dropped.
    listener.emplace();  // Another listener at the same address.
    sdk.Answer("getUserInfo", 5, 0);
    EXPECT_TRUE(listener->results.empty());
}

TEST_F(Account, AnswersGuestFriendsAndBillingFinishItself) {
    sdk.SetLoginType(VPLoginType::VPLoginTypeGuest);
    // For a guest the error 91005 comes without any getFriends call to the platform. The same
    // request after the change of login type does go out.
    account.GetFriends(0, VPAccount::FRIEND_FILTER_TYPE_ALL, &log);
    account.BillingFinish("stamp", &log);
    ASSERT_EQ(log.results.size(), 2u);
    EXPECT_EQ(log.results[0].errorCode, 91005);
    EXPECT_EQ(log.results[1].requestTag, 20001);
    EXPECT_TRUE(sdk.CallsOf("getFriends").empty());

    sdk.SetLoginType(VPLoginType::VPLoginTypeTwitter);
    account.GetFriends(3, VPAccount::FRIEND_FILTER_TYPE_FRIENDS, &log);
    EXPECT_EQ(sdk.calls.back().args, R"([ "102", "3", "friends" ])");
}

}  // namespace
}  // namespace VPA
