/*
 * Tests the service manager between the game, the account SDK and the game server. One fixture
 * signs in on the desktop services and works their sheets as a player would, then checks the
 * messages the server noted. The other puts a scripted SDK in their place, so that a test chooses
 * each result and error code itself and watches the popups, the wait display and the restart flag.
 * The last test swaps in an offer wall that stays silent. Frames have to run between steps, as
 * sheets, answers and timeouts come with them.
 */
#include "data/client/text_container.h"
#include "data/item/item_tables.h"
#include "data/table_pack.h"
#include "platform/analyzer.h"
#include "platform/desktop/desktop_services.h"
#include "tests/platform/platform_test_base.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kProduct[] = "dev.queenfall_diamond005";

/// The real desktop services, signed in.
struct OnTheDesktop : PlatformTest {
    // Runs after the base constructor, so the program is already started.
    OnTheDesktop() { SignIn(); }

    void SignIn() {
        Services().EnterPell();
        RunFrames(4);
    }
    // The frames before the tap let the sheet come up, and those after it let the reply take
    // effect.
    void TapSheet(const char* button) {
        RunFrames(10);
        Tap(button);
        RunFrames(2);
    }
};

TEST_F(OnTheDesktop, EntrySignsInAGuestAndLoadsTheProducts) {
    EXPECT_TRUE(Services().isGetUserInfo);
    // A guest has user info but does not count as logged in.
    EXPECT_FALSE(Services().IsLogin());
    EXPECT_EQ(Services().productList.size(), 33u);
    EXPECT_EQ(Services().GetIAPProduct(kProduct).price, "$4.99");
    // There must be a token for its absence from the log to mean anything.
    ASSERT_FALSE(Services().vpToken.empty());
    EXPECT_FALSE(log.Contains(Services().vpToken));
}

TEST_F(OnTheDesktop, APurchaseIsSentOnceAndAgainOnlyIfItWasNeverCredited) {
    MeGM::ResponseWait()->Show();
    Services().BillingPayment(kProduct, 77);
    RunFrames(10);
    EXPECT_THAT(ScreenText(), HasSubstr("No money is charged."));
    Capture("platform/test_store");
    TapSheet("SheetAccept");

    // A reference into the server's map stays valid as the map grows, so later checks of its size
    // see new messages too.
    const auto& bought = server->received["C_G_BUY_VANTOR_BILLING"];
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]["nRefShopID"].AsInt(), 77);
    // $4.99 in millionths: 4.99 times 1,000,000.
    EXPECT_EQ(bought[0]["ulPriceAmountMicros"].AsLong(), 4'990'000);
    EXPECT_TRUE(IsWaiting());

    // Nothing has credited the purchase yet, so after the restart it must be offered again under
    // the same stamp.
    StartProgram();
    SignIn();
    Services().BillingRestore();
    RunFrames();
    const auto& restored = server->received["C_G_VANTOR_BILLING_CLIENT_RESTORE"];
    ASSERT_EQ(restored.size(), 1u);
    const std::string stamp = bought[0]["strStampToken"].AsText();
    EXPECT_EQ(restored[0]["listRestoreInfo"].At(0)["strStampToken"].AsText(), stamp);
    EXPECT_FALSE(log.Contains(stamp));

    // The purchase_f event tells the desktop SDK that the game has the product. The next restore
    // then finds nothing, and the count of messages stays at 1.
    CiAnalyzer::Analyzer_Buy_Cash(kProduct, "receipt");
    EXPECT_THAT(Journalled("purchase_f", "price"), ElementsAre("4990000"));
    Services().BillingRestore();
    RunFrames();
    EXPECT_EQ(restored.size(), 1u);
}

TEST_F(OnTheDesktop, TheBackKeyCancelsAPaymentAndNothingBehindIt) {
    Services().BillingPayment(kProduct, 77);
    RunFrames();
    Press(engine::Key::Back);
    RunFrames(2);
    EXPECT_FALSE(engine::World::Find("ServiceSheet"));
    EXPECT_TRUE(NL_OK::IfActive());
    // The key is used up by the sheet: text 190000 must not appear, and no purchase is sent.
    EXPECT_THAT(ScreenText(), testing::Not(HasSubstr(CiTextContainer::Get(190000))));
    EXPECT_THAT(server->received, IsEmpty());
}

TEST_F(OnTheDesktop, TheMonthlyOfferLeadsToThePurchaseOfItsShopRow) {
    // The server's own table is loaded, so the shop row the client sends is looked up there and
    // not in the client's data.
    PVPServer::LoadReferenceTables(core::BuildFolder() / "content/server/aos/ccs.pak");
    Services().OfferWallRequestPlacement("Monthly Package");
    // Two sheets follow each other, the offer and then the payment it leads to.
    TapSheet("SheetAccept");
    TapSheet("SheetAccept");
    const auto& bought = server->received["C_G_BUY_VANTOR_BILLING"];
    ASSERT_EQ(bought.size(), 1u);
    const auto row = CSingleton<PVPServer::CTableItem_Shop>::Instance().GetRefCard(
        bought[0]["nRefShopID"].AsInt());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->m_strPID_AOS, "dev.queenfall_monthly020");
}

/// An SDK whose every answer the test gives.
struct WithAScriptedSdk : PlatformTest {
    // Initialized after the base constructor, which detaches any SDK. StartProgram would detach
    // this one too and leave the reference dangling, so these tests do not call it.
    ScriptedSdk& sdk = ScriptedSdk::AttachTo(VPA::VPAccount::Instance());
};

TEST_F(WithAScriptedSdk, ErrorsInTheLobbyAreSilentFatalOrPlain) {
    Services().Login();
    MeGM::ResponseWait()->Show();
    // The silent case: 10006 ends the wait and opens no popup.
    sdk.Answer("login", 9000, 10006);
    EXPECT_FALSE(IsWaiting() || NL_OK::IfActive() || NL_Simple::IfActive());

    // The plain case: the popup shows the code and the SDK's own text, here the "why" that Answer
    // fills in.
    sdk.Answer("login", 9000, 1405);
    RunFrames(10);
    EXPECT_THAT(ScreenText(), HasSubstr("Error Code : 1405\nwhy"));
    EXPECT_FALSE(NL_OK::IfActive());

    // The fatal case: 10008 opens the popup of type SDK_ERROR.
    sdk.Answer("login", 9000, 10008);
    ASSERT_TRUE(NL_OK::IfActive());
    EXPECT_EQ(NL_OK::Instance()->openType, NL_OK::SDK_ERROR);
}

TEST_F(WithAScriptedSdk, AnyErrorDuringEntryLeadsToARestart) {
    // A scene with nothing but its name is enough to be in Entry. The lambda is called on the
    // spot, so the work budget covers just the parsing.
    const auto empty = [] {
        const core::WorkBudget work("the template Entry", engine::Template::kLoadWork);
        return std::make_shared<engine::Template>(core::Node::Parse("name: Entry", "entry"),
                                                  engine::BuiltIn(), "Entry");
    }();
    engine::World::LoadScene("Entry", empty, engine::SceneMode::Alone);
    RunFrames();
    Services().EnterPell();
    // The code that is silent in the lobby opens a popup here, and its OK button asks for the
    // restart.
    sdk.Answer("enterPell", 38, 10006);
    ASSERT_TRUE(NL_OK::IfActive());
    NL_OK::Instance()->OnClick_OK();
    EXPECT_TRUE(MeGM::bRestart);
}

TEST_F(WithAScriptedSdk, LostCredentialsFallBackToAFewSpacedGuestLogins) {
    sdk.SetLoginType(VPA::VPLoginType::VPLoginTypeNotLogined);
    Services().EnterPell();
    sdk.Answer("enterPell", 38, 5002);
    EXPECT_EQ(sdk.CallsOf("initAccount").size(), 1u);
    // Each round fails the newest login and checks after one frame that no other has followed yet.
    // The 20 frames of 0.25 then let the next attempt start. After the fourth failure none comes,
    // and the popup opens instead.
    for (size_t attempt = 1; attempt <= 4; ++attempt) {
        EXPECT_FALSE(NL_OK::IfActive());
        sdk.Answer("login", 9999, 10009);
        RunFrames();
        ASSERT_EQ(sdk.CallsOf("login").size(), attempt);
        RunFrames(20, 0.25);
    }
    EXPECT_EQ(sdk.CallsOf("login").size(), 4u);
    EXPECT_TRUE(NL_OK::IfActive());
}

TEST_F(WithAScriptedSdk, ASocialLoginIsReportedAndAnotherAccountRestarts) {
    Services().Login();
    sdk.Answer("login", 9998, 0, R"({"vpSn":"7","vpToken":"t"})");
    sdk.Answer(
        "getUserInfo", 5, 0,
        R"({"vpsn":"7","pushAgree":2,"vpsnUserInfo":{"memType":"101","email":"a@b.example"}})");
    // The memType "101" arrives as text and goes to the server as a number. The address goes to
    // the tally event but stays out of the log.
    EXPECT_EQ(server->received["C_G_SNS_ACCOUNT"].at(0)["nSNSType"].AsInt(), 101);
    EXPECT_THAT(sdk.CallsOf("reportTallyCustomEvent").at(0).args, HasSubstr("a@b.example"));
    EXPECT_FALSE(log.Contains("a@b.example"));
    EXPECT_FALSE(QD::OPTION::PUSH::Event);
    EXPECT_FALSE(MeGM::bRestart);

    // The number 8 differs from the 7 signed in, so a restart is asked for and the old number
    // stays in place until then.
    sdk.Answer("login", 9998, 0, R"({"vpSn":"8"})");
    EXPECT_TRUE(MeGM::bRestart);
    EXPECT_EQ(Services().vpSn, "7");
}

// An unfinished payment's result has no error code of its own, and the popup shows that one; the
// transaction's code is logged.
TEST_F(WithAScriptedSdk, AnUnfinishedPaymentShowsTheResultsCodeOrIsRestored) {
    CiTextContainer::Add(180196, "failed with {0}");
    Services().BillingPayment(kProduct, 77);
    // Both results answer the same payment call. An empty list is reported as state 0 with code 0.
    for (const auto& [transactions, logged] :
         {std::pair{R"([{"state":99,"error":{"code":123}}])", "state:99 errorCode:123"},
          {"[]", "state:0 errorCode:0"}}) {
        MeGM::ResponseWait()->Show();
        sdk.Answer("billingPayment", 20000, 0,
                   fmt::format(R"({{"billingTransactions":{}}})", transactions));
        RunFrames(10);
        EXPECT_THAT(ScreenText(), HasSubstr("failed with 0"));
        EXPECT_TRUE(log.Contains(logged));
        EXPECT_FALSE(IsWaiting());
    }

    sdk.Answer("billingPayment", 20000, 24001);
    Services().EnterPell();  // Forgets the payment in progress.
    // State 35 is a paid transaction, but with no payment in progress there is no shop row to send
    // it for. A restore is requested instead, the second after the one for code 24001.
    sdk.Answer("billingPayment", 20000, 0, R"({"billingTransactions":[{"state":35}]})");
    EXPECT_EQ(sdk.CallsOf("billingRestore").size(), 2u);
    EXPECT_THAT(server->received, IsEmpty());
}

TEST_F(PlatformTest, AnOfferThatComesTooLateIsNotShown) {
    // Takes the request and stays silent, so the test decides when the success arrives.
    struct SlowOfferWall : DesktopOfferWall {
        void RequestContent(const std::string&) override {}
    };
    auto owned = std::make_unique<SlowOfferWall>();
    SlowOfferWall& wall = *owned;
    SDKManager::Create(std::move(owned), std::make_unique<DesktopAttribution>());
    RunFrames();

    Services().OfferWallRequestPlacement("Monthly Package");
    // 39 frames of 0.25 make 9.75, still waiting; two more make 10.25, past the limit. The success
    // delivered after that must not open a sheet.
    RunFrames(39, 0.25);
    EXPECT_TRUE(IsWaiting());
    RunFrames(2, 0.25);
    EXPECT_FALSE(IsWaiting());
    EXPECT_TRUE(NL_Simple::IfActive());
    wall.on_request_success({"Monthly Package", true, true});
    EXPECT_FALSE(engine::World::Find("ServiceSheet"));
}

}  // namespace
