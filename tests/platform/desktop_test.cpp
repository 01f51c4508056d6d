/*
 * Runs the account operations on the desktop SDK, and its event journal, in temporary folders. A
 * request goes through VPAccount to the SDK, and its answer waits as posted work for the main
 * thread; the fixture runs that work and takes the single result out of its log. Attaching a new
 * SDK on the same folder stands for a restart, which shows what the SDK keeps in its files.
 */
#include "core/files.h"
#include "platform/desktop/desktop_account_sdk.h"
#include "platform/desktop/event_journal.h"
#include "tests/platform/scripted_sdk.h"

namespace VPA {
namespace {

struct DesktopSdk : testing::Test {
    DesktopSdk() { StartProgram(); }

    void StartProgram() {
        // The handler reads accept when a prompt comes, so a test can change the player's reply
        // without a restart.
        account.Attach(std::make_unique<DesktopAccountSdk>(
            folder.Path(), [this](const ServicePrompt& prompt) { prompt.on_answer(accept); }));
    }

    VPResult Ask(void (VPAccount::*operation)(IVPListener*)) {
        (account.*operation)(&log);
        return Answer();
    }

    /// The one answer, which must not have come before the call returned.
    VPResult Answer() {
        // A result left over from an earlier request would also fail here, so each request needs
        // its own Answer before the next.
        EXPECT_TRUE(log.results.empty());
        core::MainThread::RunPosted();
        EXPECT_EQ(log.results.size(), 1u);
        // Empties the log for the next request. With no result, at(0) throws and fails the test
        // instead of reading past the end.
        return std::exchange(log.results, {}).at(0);
    }

    VPResult Pay(const std::string& product) {
        account.BillingPayment(product, std::nullopt, TextMap{{"payload_key", "k"}}, &log);
        return Answer();
    }

    std::vector<JsonValue> Pending() {
        return Ask(&VPAccount::BillingRestore).Result()["billingTransactions"].Items();
    }

    // Declared before the account and so destroyed after it: the SDK that the account owns still
    // has its folder while it shuts down.
    core::TemporaryFolder folder;
    VPAccount account;
    ResultLog log;
    bool accept = true;
};

TEST_F(DesktopSdk, KeepsTheMemberThroughLoginLogoutAndRestarts) {
    EXPECT_EQ(Ask(&VPAccount::EnterPell).requestTag, 38);
    const std::string member = Ask(&VPAccount::GetUserInfo).Result()["vpsn"].AsText();
    ASSERT_FALSE(member.empty());

    accept = false;
    // A declined prompt gives 10006 and leaves the player a guest.
    EXPECT_EQ(Ask(&VPAccount::Login).errorCode, 10006);
    EXPECT_EQ(account.GetLoginType(), VPLoginType::VPLoginTypeGuest);
    accept = true;
    // Logging in keeps the guest's member number. The key is vpSn in this result, but vpsn in the
    // user info.
    EXPECT_EQ(Ask(&VPAccount::Login).Result()["vpSn"].AsText(), member);
    account.SetPushAgreement(VPPushAgreementType::PushDisagree, &log);
    EXPECT_EQ(Answer().requestTag, 40);

    StartProgram();
    EXPECT_NE(account.GetLoginType(), VPLoginType::VPLoginTypeGuest);
    EXPECT_EQ(Ask(&VPAccount::Logout).requestTag, 3);
    // Logging out changes the login but not the member: the number and the refused push agreement,
    // 0, are still there.
    const JsonValue info = Ask(&VPAccount::GetUserInfo).Result();
    EXPECT_EQ(info["vpsn"].AsText(), member);
    EXPECT_EQ(info["vpsnUserInfo"]["memType"].AsText(), "9999");
    EXPECT_EQ(info["pushAgree"].AsText(), "0");
}

TEST_F(DesktopSdk, ReportsADamagedAccountInsteadOfReplacingIt) {
    const auto file = folder.Path() / "account.json";
    // A lone brace does not parse. Entry must fail and leave the file as it is, since writing a
    // new account over it would lose the old member.
    ASSERT_TRUE(core::WriteFileAtomically(file, "{"));
    EXPECT_NE(Ask(&VPAccount::EnterPell).errorCode, 0);
    EXPECT_EQ(core::ReadTextFile(file), "{");
}

TEST_F(DesktopSdk, RestoresAPaidPurchaseUntilTheGameHasIt) {
    EXPECT_EQ(Pay("unpriced").errorCode, 100303);
    accept = false;
    // A declined payment ends in 100200 and leaves nothing to restore.
    EXPECT_EQ(Pay("diamond005").errorCode, 100200);
    EXPECT_TRUE(Pending().empty());

    accept = true;
    const JsonValue paid = Pay("diamond005").Result()["billingTransactions"].At(0);
    EXPECT_EQ(paid["state"].AsInt(), 35);
    EXPECT_EQ(paid["servicePayload"].AsText(), R"({"payload_key":"k"})");

    StartProgram();
    // A purchase event settles only the product it names: diamond010 leaves the payment pending,
    // diamond005 clears it.
    account.ReportTallyCustomEvent("purchase_f", {{"iap_sku", "diamond010"}});
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending()[0].ToString(), paid.ToString());
    account.ReportTallyCustomEvent("purchase_f", {{"iap_sku", "diamond005"}});
    EXPECT_TRUE(Pending().empty());
}

TEST_F(DesktopSdk, RefusesWhatItCannotDoUnderTheRightTag) {
    // A refusal is still a single answer under the request's own tag, 9998 here and 4 for
    // unregistering, with a code other than 0.
    account.Login(VPLoginType::VPLoginTypeFaceBook, &log);
    const VPResult login = Answer();
    EXPECT_EQ(login.requestTag, 9998);
    EXPECT_NE(login.errorCode, 0);
    const VPResult unregister = Ask(&VPAccount::UnregisterService);
    EXPECT_EQ(unregister.requestTag, 4);
    EXPECT_NE(unregister.errorCode, 0);
}

TEST_F(DesktopSdk, JournalsEventsWithoutTheEmailAddress) {
    account.ReportTallyCustomEvent("login", {{"account_info", "a@example.org"}, {"level", 3}});
    const auto events = EventJournal(folder.Path()).Read("login");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].ToString(), R"({"account_info":"***","level":3})");

    // The texts of an event are read apart from the JSON library, escapes and all.
    for (const std::string name : {"a \"b\" \\ / \n\t", "명 \x01"}) {
        account.ReportTallyCustomEvent("texts", {{"name", name}, {"user_email", "c@example.org"}});
        const auto texts = EventJournal(folder.Path()).Read("texts");
        ASSERT_FALSE(texts.empty());
        // The second round reads the events of both rounds, so the newest one is taken from the
        // back.
        EXPECT_EQ(texts.back()["name"].AsText(), name);
        EXPECT_EQ(texts.back()["user_email"].AsText(), "***");
    }
}

TEST(EventJournal, KeepsWritingThroughAFolderRemovedAndAJournalSetAside) {
    const core::TemporaryFolder folder;
    const EventJournal journal(folder.Path() / "platform");
    journal.Record("first", "{}");
    // The same journal object must create its folder again. What the removed one held is gone.
    std::filesystem::remove_all(folder.Path() / "platform");
    journal.Record("second", "{}");
    EXPECT_TRUE(journal.Read("first").empty());
    EXPECT_EQ(journal.Read("second").size(), 1u);

    const std::string filler = R"({"text":")" + std::string(1000, 'x') + R"("})";
    // A filler is 1,011 bytes long, so 1,100 of them come to 1,112,100, enough to have the journal
    // set aside. Read does not search the .old file, so "second" is no longer found.
    for (int i = 0; i < 1100; ++i) journal.Record("filler", filler);
    journal.Record("last", "{}");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "platform/events.jsonl.old"));
    EXPECT_TRUE(journal.Read("second").empty());
    EXPECT_EQ(journal.Read("last").size(), 1u);
}

}  // namespace
}  // namespace VPA
