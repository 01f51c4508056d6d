// Cubes, goods, the lab and the store.
#include "data/item/item_tables.h"
#include "handlers/game_handlers.h"
#include "list_items/shop/shop_display.h"
#include "lobby/shop/bundle_offer.h"
#include "lobby/shop/cube_result.h"
#include "platform/desktop/event_journal.h"
#include "tests/journeys/journey.h"

namespace {

using testing::Contains;

class Shop : public VeteranJourney {
protected:
    void OpenShop() {
        Tap("LH_Main/bt_Shop");
        WaitFor("CubeOffer");
    }
    void EnterWithGold(int gold) {
        EnterLobby();
        sandbox.Patch(fmt::format(R"({{"user": {{"ulGold": {}}}}})", gold));
        Quit();
        EnterLobby();
        OpenShop();
    }
    void BuyFirstCube() {
        Tap("CubeOffer");
        Tap("LH_ShopUnit/go_Buy");
    }
    void OpenAllAndClose() {
        Tap("bt_OpenAll");
        Tap("LH_ShopResult/bt_OK");
        WaitUntilGone("LH_ShopResult");
    }
    void BuyFirstDiamonds() {
        Tap("Tabs/Diamonds");
        Tap("CashTab/Goods(Clone)");
        Confirm();
        Tap("SheetAccept");
    }
    void Confirm() { Tap("NL_YN/Yes"); }

    static int CachedCopies() { return Copies(NiStub_G2C::CardInven); }
    static int Copies(const NetworkLib::List<Protocol::CGamePacket::CInvenCardInfo>& cards) {
        int copies = 0;
        for (const auto& card : cards) copies += card->sCount;
        return copies;
    }
};

TEST_F(Shop, ACubeThatCostsTooMuchOffersGold) {
    EnterWithGold(299);
    BuyFirstCube();
    Confirm();
    WaitFor("GoldTab/Goods(Clone)");
    EXPECT_TRUE(sandbox.Requests("C_G_SHOP_BUY_CUBE").empty());

    Capture("gold");
    Tap("GoldTab/Goods(Clone)");
    Confirm();
    WaitFor("LH_GetItem");
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 1299u);
}

TEST_F(Shop, ABoughtCubeOpensIntoTheCollection) {
    EnterWithGold(300);
    RunFor(1);
    Capture("cubes");
    const int before = CachedCopies();
    Tap("CubeOffer");
    RunFor(0.3);
    Capture("preview");
    Tap("LH_ShopUnit/go_Buy");
    RunFor(1.2);
    Capture("effect");
    Tap("FlipCard");
    RunFor(1);
    Capture("cards");
    Tap("bt_OpenAll");
    WaitFor("bt_BuyAgain");
    RunFor(1);
    Capture("finished");
    Tap("LH_ShopResult/bt_OK");

    EXPECT_EQ(sandbox.Requests("C_G_SHOP_BUY_CUBE").size(), 1u);
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 0u);
    EXPECT_EQ(CachedCopies(), before + 4);
    EXPECT_EQ(Copies(sandbox.Stored().cards), before + 4);
}

TEST_F(Journey, OpeningAllCardsPausesOnEachNewOne) {
    EnterLobby();
    sandbox.Patch(R"({"user": {"ulDia": 250}})");
    Quit();
    EnterLobby();
    const size_t owned = NiStub_G2C::CardInven.size();
    Tap("LH_Main/bt_Shop");
    Tap("CubeOffer#2");
    Tap("LH_ShopUnit/go_Buy");
    WaitFor("bt_OpenAll");
    RunFor(0.5);
    Capture("face_down");
    Tap("bt_OpenAll");

    const size_t new_cards = NiStub_G2C::CardInven.size() - owned;
    ASSERT_GT(new_cards, 0u);
    for (size_t i = 0; i < new_cards; ++i) {
        WaitFor("LH_EnhanceResult");
        RunFor(2);
        EXPECT_FALSE(LH_ShopResult::Instance()->tuto_openallcomplete);
        Press(engine::Key::Back);
    }
    PointOf("LH_ShopResult/bt_OK");
    RunFor(0.5);
    Capture("face_up");
}

TEST_F(Shop, AFailedOrUnansweredOpeningLetsThePlayerOut) {
    EnterLobby();
    OpenShop();
    sandbox.FailNext("C_G_SHOP_FREECUBE_OPEN", Protocol::ErrorNum::NOT_EXIST_ITEM);
    Tap("bt_Free1");
    WaitFor("NL_Simple");
    Press(engine::Key::Back);

    sandbox.FailNext("C_G_SHOP_BUY_CUBE", "malformed");
    AllowError("G_C_SHOP_BUY_CUBE");
    BuyFirstCube();
    WaitForText("did not answer in time");
    Press(engine::Key::Back);

    const engine::Vec2 free_cube = PointOf("bt_Free1");
    TapAt(free_cube);
    TapAt(free_cube);
    Tap("go_Skip");
    OpenAllAndClose();
    EXPECT_EQ(sandbox.Requests("C_G_SHOP_FREECUBE_OPEN").size(), 2u);
}

TEST_F(Shop, TheDevicesClockFreesACubeAndReloadsTheOfferOnce) {
    EnterLobby();
    OpenShop();
    for (int cube = 0; cube < 2; ++cube) {
        Tap("bt_Free1");
        OpenAllAndClose();
    }
    EXPECT_FALSE(Sees("Open!"));

    // The server's clock stays behind, so its times are all in the past from here on.
    core::Clock::Advance(core::TimeSpan::FromDays(2));
    RunFor(1);
    EXPECT_TRUE(Sees("Open!"));
    EXPECT_EQ(sandbox.Requests("C_G_SHOP_ENTER").size(), 2u);
}

TEST_F(Shop, TheLabSellsARecipeOnceUntilItIsRefreshed) {
    EnterLobby();
    OpenShop();
    Tap("Tabs/Lab");
    Tap("bt_Create");
    Confirm();
    WaitFor("LH_GetItem");
    Press(engine::Key::Back);
    RunFor(0.5);
    Capture("lab");
    EXPECT_THAT(Texts("LabTab"), Contains("Sold out"));

    Tap("LabTab/Refresh");
    Confirm();
    RunUntil("the new offers", [&] { return !Sees("Sold out"); });
}

TEST_F(Shop, DiamondsFromTheStoreAreCreditedOnce) {
    EnterLobby();
    OpenShop();
    Tap("Tabs/Diamonds");
    Capture("diamonds");
    BuyFirstDiamonds();
    WaitFor("NL_YN");
    EXPECT_EQ(EventJournal().Read("purchase_f").size(), 1u);

    Quit();
    EnterLobby();
    OpenShop();
    EXPECT_EQ(sandbox.Requests("C_G_BUY_VANTOR_BILLING").size(), 1u);
    EXPECT_TRUE(sandbox.Requests("C_G_VANTOR_BILLING_CLIENT_RESTORE").empty());
}

TEST_F(Shop, ABannersOfferIsGoneOnceItIsBought) {
    EnterLobby();
    OpenShop();
    WaitForText("$9.99");
    Drag(PointAt({0, -600}), PointAt({0, 500}));
    RunFor(1);
    Capture("banners");
    Tap("wg_Banner");
    Confirm();
    Tap("SheetAccept");
    RunUntil("the banner to go", [&] { return IsVisible("NL_YN") && !Sees("$9.99"); });
}

TEST_F(Shop, ABundleShowsItsContentsAndTheCardsOfItsCube) {
    EnterLobby();
    OpenShop();
    // The sample tables sell packages only by banner.
    LH_ShopBundleEvent::Instance()->Show({FindShopRow(14260), IH_ShopGoods::Type::Cash});
    RunFor(0.3);
    Capture("bundle");
    EXPECT_THAT(Texts("LH_ShopBundleEvent"),
                testing::IsSupersetOf({"x1", "x1000", "x10000", "$9.99"}));
    Tap("LH_ShopBundleEvent/Content");
    WaitFor("LH_ShopUnit/lb_Name");
    EXPECT_FALSE(IsVisible("LH_ShopUnit/go_Buy"));
}

TEST_F(Shop, APaymentThatWasNeverCreditedIsRestoredAtTheNextStart) {
    EnterLobby();
    OpenShop();
    sandbox.FailNext("C_G_BUY_VANTOR_BILLING", Protocol::ErrorNum::NOT_EXIST_ITEM);
    BuyFirstDiamonds();
    RunFor(1);
    EXPECT_TRUE(EventJournal().Read("purchase_f").empty());

    Quit();
    LogIn();
    RunUntil("the restore", [] { return EventJournal().Read("purchase_f").size() == 1; });
    EXPECT_EQ(sandbox.Requests("C_G_VANTOR_BILLING_CLIENT_RESTORE").size(), 1u);
}

}  // namespace
