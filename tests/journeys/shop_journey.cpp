// Cubes, goods, the lab and the store.
#include "app/game_manager.h"
#include "data/client/text_container.h"
#include "engine/objects/world.h"
#include "engine/render/texture.h"
#include "handlers/game_handlers.h"
#include "list_items/shop/lab_item.h"
#include "lobby/deck/enhance_result.h"
#include "lobby/shop/cube_result.h"
#include "lobby/shop/shop_screen.h"
#include "platform/desktop/event_journal.h"
#include "tests/journeys/journey.h"
#include "toolkit/query.h"
#include "toolkit/widgets/sprite.h"

namespace {

using namespace Protocol::CGamePacket;
using Protocol::ErrorNum;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

// Plays through the shop by tapping named widgets and compares three things: what the screen
// shows, what the client has cached in NiStub_G2C, and which requests and stored data the sandbox
// holds. A test sets up its state by patching the sandbox before the client reads it, by failing
// or stalling a request, or by handing a reply or a record straight to the client. The shared
// fixture chains the common routes, and its helpers rely on the screen that the previous step left
// open: the lobby comes before the shop, and a cube's preview before its result. Cubes are paid
// for with the account's own balance, whereas diamonds and bundles go through the store's sheet
// and arrive as mail.
constexpr int kBronzeCube = 14200, kFirstGoldOffer = 14220, kFirstBannerOffer = 14260;
constexpr int kMarine = 110001;

class Shop : public VeteranJourney {
protected:
    void OpenShop() {
        Tap("LH_Main/bt_Shop");
        WaitFor("CubeOffer");
    }
    // Enters twice, because the patch changes the sandbox's account and the client takes up the
    // new amount with its next entry. The doubled braces are fmt's escapes: 299 gives {"user":
    // {"ulGold": 299}}.
    void EnterWithGold(int gold) {
        EnterLobby();
        sandbox.Patch(fmt::format(R"({{"user": {{"ulGold": {}}}}})", gold));
        Quit();
        EnterLobby();
        OpenShop();
    }
    /// The sandbox's banners are 1000 x 300 pixels.
    void ExpectBannerPicture() {
        const auto& picture = WaitFor("tx_Banner").Get<toolkit::Picture>()->GetTexture();
        // A failed ASSERT returns from this helper only. The null picture is then not dereferenced
        // below, but the calling test runs on, marked as failed.
        ASSERT_TRUE(picture) << "the banner shows no picture";
        EXPECT_EQ(picture->Size(), glm::ivec2(1000, 300));
    }
    // Stops at the buy button, since what follows depends on the caller: the result screen, or a
    // question when the gold is short or the request is refused.
    void BuyFirstCube() {
        Tap("CubeOffer");
        Tap("LH_ShopUnit/go_Buy");
    }
    // Needs a result screen with its cards still to be opened. The wait at the end keeps a
    // caller's next tap from meeting the closing screen.
    void OpenAllAndClose() {
        Tap("bt_OpenAll");
        Tap("LH_ShopResult/bt_OK");
        WaitUntilGone("LH_ShopResult");
    }
    // Answers the shop's question and then the store's sheet, and returns without waiting for the
    // delivery. Callers therefore wait for the request, the notice or the journal themselves.
    void BuyFirstDiamonds() {
        Tap("Tabs/Diamonds");
        Tap("CashTab/Goods(Clone)");
        Confirm();
        Tap("SheetAccept");
    }
    void Confirm() { Tap("NL_YN/Yes"); }
    /// From the notice of a delivery, which has to be the only mail in its box.
    void TakeTheOnlyPurchase() {
        WaitForText("waiting in the mailbox");
        Confirm();
        // The count proves that the purchase was delivered once: a second mail in the box would
        // make it 2/100.
        WaitForText("1/100");
        Tap("Purchase(Clone)/Take");
        Tap("LH_GetBox/OK");
    }
    /// As if the server had sent it.
    static void Receive(const auto& reply) {
        // The reply goes through the client's dispatcher as text, under its packet name. The
        // sandbox takes no part, so its stored account stays as it was.
        NiStub_G2C::Dispatch(reply.kName, NetworkLib::ToJsonString(reply));
    }
};

// A cube costs 300, so 299 is the largest amount that must be turned away. The client decides this
// by itself: the question leads to the gold tab and no purchase is requested.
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
    // The first gold offer adds 1000 to the 299 that were left untouched.
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 1299u);
}

// Starts with exactly the price of one cube, the smallest amount that may buy it, and ends with no
// gold.
TEST_F(Shop, ABoughtCubeOpensIntoTheCollection) {
    EnterWithGold(300);
    RunFor(1);
    Capture("cubes");
    const int before = CardCopies();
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
    // The cube's four cards must be in the client's cache and in the sandbox's stored account
    // alike, so a reply that was shown but not saved would fail here.
    EXPECT_EQ(CardCopies(), before + 4);
    EXPECT_EQ(CardCopies(sandbox.Stored().cards), before + 4);
}

TEST_F(Shop, ACubeIsBoughtAgainWhileTheGoldLasts) {
    // All the gold is gained after the lobby's entry.
    EnterWithGold(0);
    Tap("Tabs/Gold");
    Tap("GoldTab/Goods(Clone)");
    Confirm();
    Tap("LH_GetItem/OK");
    Tap("Tabs/Cubes");
    const int before = CardCopies();
    BuyFirstCube();
    // The gold offer gave 1000. The first cube leaves 700 and the two repeats leave 400 and 100,
    // so after the third opening the button must refuse a touch.
    for (int again = 0; again < 2; ++again) {
        Tap("bt_OpenAll");
        Tap("bt_BuyAgain");
    }
    Tap("bt_OpenAll");
    WaitFor("bt_BuyAgain");
    EXPECT_FALSE(CanTouch("bt_BuyAgain"));
    Capture("too_poor");

    // The first purchase and the repeats from the result screen are different requests, so the
    // order of the names also shows which button sent each.
    EXPECT_THAT(sandbox.Requests("C_G_SHOP_BUY_CUBE"),
                ElementsAre("C_G_SHOP_BUY_CUBE", "C_G_SHOP_BUY_CUBE_RE", "C_G_SHOP_BUY_CUBE_RE"));
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), 100u);
    // Three cubes of four cards each.
    EXPECT_EQ(CardCopies(), before + 12);
}

TEST_F(Shop, TheWinCubeOpensAfterThreeWinsAndThenCoolsDown) {
    EnterLobby();
    sandbox.Patch(R"({"wins": 2})", "", "shop");
    OpenShop();
    EXPECT_THAT(Texts("bt_Free2"), Contains("2/3"));
    // With two wins of three the tap must open nothing. It must not send a request either, which
    // the count at the end of the test covers.
    Tap("bt_Free2");
    EXPECT_FALSE(IsVisible("LH_ShopResult"));

    sandbox.Patch(R"({"wins": 3})", "", "shop");
    // The patch changes only the sandbox's data, so the shop is closed and opened again to fetch
    // the third win.
    Tap("LH_Shop/Close");
    OpenShop();
    Capture("ready");
    const int before = CardCopies();
    Tap("bt_Free2");
    OpenAllAndClose();
    EXPECT_EQ(CardCopies(), before + 6);
    EXPECT_TRUE(IsVisible("lb_Free2RemainTime"));
    Tap("bt_Free2");
    // Three taps were made, at two wins, at three wins and during the cooldown, and only the
    // middle one may have reached the server.
    EXPECT_THAT(sandbox.Requests("C_G_SHOP_FREECUBE_OPEN"), SizeIs(1));
}

TEST_F(Journey, OpeningAllCardsPausesOnEachNewOne) {
    EnterLobby();
    sandbox.Patch(R"({"user": {"ulDia": 250}})");
    Quit();
    EnterLobby();
    // Counts the entries of the inventory, not the copies, so the difference taken later is the
    // number of cards the player did not have before.
    const size_t owned = NiStub_G2C::CardInven.size();
    Tap("LH_Main/bt_Shop");
    // The suffix counts from zero, so this is the third offer.
    Tap("CubeOffer#2");
    Tap("LH_ShopUnit/go_Buy");
    WaitFor("bt_OpenAll");
    RunFor(0.5);
    Capture("face_down");
    Tap("bt_OpenAll");

    // The inventory has already taken in the reply while the cards are still being turned, so the
    // number of pauses is known before the first one.
    const size_t new_cards = NiStub_G2C::CardInven.size() - owned;
    ASSERT_GT(new_cards, 0u);
    for (size_t i = 0; i < new_cards; ++i) {
        WaitFor("LH_EnhanceResult");
        RunFor(2);
        // The opening must not count as complete while a new card's sheet is up. Each sheet has to
        // be dismissed before the next one can appear.
        EXPECT_FALSE(LH_ShopResult::Instance()->tuto_openallcomplete);
        Press(engine::Key::Back);
    }
    PointOf("LH_ShopResult/bt_OK");
    RunFor(0.5);
    Capture("face_up");
}

// Of every card of the tables: the stats start under the explanation, and the energy cost lies
// below them and below the picture of the front, on the card, with nothing over anything else.
TEST_F(Journey, TheNewCardSheetLaysItselfOutFromItsStats) {
    constexpr int kGunship = 110009, kTenStats = 110004, kCapacitor = 150002;
    using toolkit::Rect;
    EnterLobby();
    const auto area = [](const engine::Object& object) { return toolkit::Locate(object).area; };
    // Of two rectangles, one above the other.
    const auto gap = [](const Rect& upper, const Rect& lower) { return upper.min.y - lower.max.y; };
    const auto result = LH_EnhanceResult::Instance();
    // Goes through the whole card table, so a card added with longer texts or more stats is
    // checked without a change here. Only the three named cards are captured.
    for (const auto& [id, card] : CiContainer<DiCard>::GetContainer()) {
        // Shows the sheet directly, without a purchase or a reply, so cards that the account does
        // not own can be laid out too.
        result->Show({LH_EnhanceResult::NEW_CARD, id});
        ASSERT_TRUE(IsVisible("LH_EnhanceResult")) << id;
        RunFor(0.6);
        const std::string name = CiTextContainer::Get(id);
        const Rect picture = area(WaitFor("LH_EnhanceResult/wg_Front"));
        // The cost is measured twice: here against the picture of the front, and after the click
        // against the stats and the edge of the card.
        EXPECT_TRUE(picture.Intersection(area(WaitFor("LH_EnhanceResult/go_Cost"))).IsEmpty())
            << name << ": the cost on the picture";
        result->OnClick_Card();
        RunFrames();
        if (id == kGunship || id == kTenStats || id == kCapacitor) Capture(name);

        const Rect sheet = area(WaitFor("LH_EnhanceResult/Card"));
        const Rect explanation = area(WaitFor("LH_EnhanceResult/lb_Explain"));
        const Rect cost = area(WaitFor("LH_EnhanceResult/go_Cost"));
        std::vector<Rect> rows;
        for (const engine::Object* row : WaitFor("LH_EnhanceResult/gd_Stats").Children()) {
            // Rows that are switched off are left out, as a card with fewer stats does not use
            // them and their places mean nothing.
            if (row->IsActive()) rows.push_back(area(*row));
        }
        // Must stop the test when there are no rows, because front() and back() of an empty vector
        // are undefined.
        ASSERT_FALSE(rows.empty()) << name;
        const float row_height = rows.front().Size().y;
        // The gap has to be smaller than one row. With the check below that it is not negative,
        // this pins the first row directly under the explanation.
        EXPECT_LT(gap(explanation, rows.front()), row_height) << name << ": the first row";
        EXPECT_GE(gap(rows.back(), cost), 0) << name << ": the last row";
        for (const Rect& row : rows) {
            EXPECT_GE(gap(explanation, row), 0) << name;
            // A rectangle that equals its own intersection with the sheet lies wholly inside it. A
            // row that sticks out by any amount comes back smaller and fails.
            EXPECT_EQ(sheet.Intersection(row), row) << name << ": a row off the card";
        }
        EXPECT_EQ(sheet.Intersection(cost), cost) << name << ": the cost off the card";
        result->OnClick_Close();
    }
}

TEST_F(Shop, AFailedOrUnansweredOpeningLetsThePlayerOut) {
    EnterLobby();
    OpenShop();
    sandbox.FailNext("C_G_SHOP_FREECUBE_OPEN", ErrorNum::NOT_EXIST_ITEM);
    Tap("bt_Free1");
    WaitFor("NL_Simple");
    Press(engine::Key::Back);

    // The refusal comes from the server although the client let the purchase go ahead, so the
    // result screen has to give way to the question.
    sandbox.FailNext("C_G_SHOP_BUY_CUBE", ErrorNum::NOT_ENOUGH_GOLD);
    BuyFirstCube();
    Tap("NL_YN/No");
    EXPECT_FALSE(IsVisible("LH_ShopResult"));

    const int before = CardCopies();
    WithServersStalled([&] {
        BuyFirstCube();
        WaitForText("did not answer in time");
    });
    // The stalled reply arrives after the player was told that it had failed. Its four cards must
    // still be added, but the result screen must not open over whatever the player does next.
    RunUntil("the cards of the late reply", [&] { return CardCopies() == before + 4; });
    EXPECT_FALSE(IsVisible("LH_ShopResult"));
    Press(engine::Key::Back);

    // The point is looked up once and tapped twice, so the second tap lands in the same place even
    // if the screen has begun to change.
    const engine::Vec2 free_cube = PointOf("bt_Free1");
    TapAt(free_cube);
    TapAt(free_cube);
    Tap("go_Skip");
    OpenAllAndClose();
    // One request is the opening that was refused at the start and one belongs to the double tap.
    // A third would mean that the second tap was sent as well.
    EXPECT_EQ(sandbox.Requests("C_G_SHOP_FREECUBE_OPEN").size(), 2u);
}

TEST_F(Shop, AFailedLeagueCubeLetsThePlayerOutAtOnce) {
    EnterLobby();
    // An opening time one hour in the past makes the league cube ready to be taken.
    const std::string opened = core::Clock::Now().AddHours(-1).ToString("yyyy-MM-dd HH:mm:ss");
    // The index is the number 1 padded with zeroes to 24 digits.
    sandbox.Patch(fmt::format(R"({{"cubes": [{{"rewardIdx": "{:024}", "nItemID": 14400,
                                              "bActive": true, "dtOpenTime": "{}"}}]}})",
                              1, opened),
                  "", "ladder");
    Tap("LH_Main/bt_PVP");
    sandbox.FailNext("C_G_PVP_REWARD", ErrorNum::NOT_EXIST_REWARD);
    Tap("RewardSlot");
    WaitFor("NL_Simple");
    EXPECT_FALSE(IsVisible("LH_ShopResult"));
    Press(engine::Key::Back);
    // The refusal must also end the wait for the reply. If it were still running, it would have
    // these seconds to raise its notice over the lobby.
    RunFor(12);
    EXPECT_FALSE(Sees("did not answer in time"));
    EXPECT_TRUE(CanTouch("RewardSlot"));
}

TEST_F(Shop, TheDevicesClockFreesACubeAndReloadsTheOfferOnce) {
    EnterLobby();
    sandbox.Patch(R"({"wins": 3})", "", "shop");
    OpenShop();
    // Uses up everything that can be opened: the free cube twice and the win cube once. Without
    // this, an "Open!" seen after the clock moves would prove nothing.
    for (const char* cube : {"bt_Free1", "bt_Free1", "bt_Free2"}) {
        Tap(cube);
        OpenAllAndClose();
    }
    EXPECT_FALSE(Sees("Open!"));

    // The server's clock stays behind, so its times are all in the past from here on.
    core::Clock::Advance(core::TimeSpan::FromDays(2));
    RunFor(1);
    EXPECT_THAT(Texts("bt_Free1"), Contains("Open!"));
    EXPECT_TRUE(IsVisible("pb_Free2Gage"));
    // One request is from opening the shop and one from the reload. Since the server's times stay
    // in the past, a reload repeated on later frames would push the count higher.
    EXPECT_EQ(sandbox.Requests("C_G_SHOP_ENTER").size(), 2u);
    EXPECT_THAT(sandbox.Requests("C_G_SHOP_GET_GOODS_LIST"), SizeIs(2)) << "one for each tab";
    EXPECT_FALSE(IsVisible("go_GoldEventIcon"));
}

TEST_F(Shop, TheLabSellsARecipeOnceUntilItIsRefreshed) {
    EnterLobby();
    OpenShop();
    Tap("Tabs/Lab");
    Tap("bt_Create");
    WaitFor("NL_YN");
    Capture("lab_question");
    // Compares the texts of the question with those of the tile, so the test holds for whatever
    // recipe is on offer.
    EXPECT_EQ(Texts("NL_YN/go_Price"), Texts("bt_Create")) << "the price that the tile shows";
    Confirm();
    WaitFor("LH_GetItem");
    Press(engine::Key::Back);
    RunFor(0.5);
    Capture("lab");
    EXPECT_THAT(Texts("LabTab"), Contains("Sold out"));

    Tap("LabTab/Refresh");
    Confirm();
    // Waits for the sold mark to go, which shows that the refresh replaced the bought offer too.
    RunUntil("the new offers", [&] { return !Sees("Sold out"); });
}

// The diamonds of a refresh are spent whatever its length: the old offers must not stay on screen.
TEST_F(Shop, ARefreshWithFewerOffersShowsOnlyThose) {
    constexpr int kKhansRecipe = 280003;
    EnterLobby();
    OpenShop();
    Tap("Tabs/Lab");
    // Counts the rows that are really on screen, leaving out those that exist but are switched
    // off, themselves or through a parent.
    const auto shown = [] {
        return std::ranges::count_if(engine::World::FindAll<IH_Lab>(), [](const IH_Lab* row) {
            return row->object().IsActiveInHierarchy();
        });
    };
    // There must be more than one row to begin with, or ending with one would not show that the
    // others were taken away.
    ASSERT_GT(shown(), 1);

    G_C_SHOP_LAB_REFRESH refresh;
    // The reply carries the diamond balance, so it is given the current one and the purse does not
    // change.
    refresh.ulDia = NiStub_G2C::MyCash_RP.Value();
    refresh.listLab.AddNew().nRefID = kKhansRecipe;
    Receive(refresh);
    RunFor(0.5);
    Capture("fewer_offers");
    EXPECT_EQ(shown(), 1);
    EXPECT_THAT(Texts("LabTab"), Contains("Khan"));
}

TEST_F(Shop, ARecipeThatIsWithdrawnWhileAskedAboutIsNotBought) {
    EnterLobby();
    OpenShop();
    Tap("Tabs/Lab");
    Tap("bt_Create");
    // The question has to be open before the contents change, so that its answer refers to a
    // recipe that is no longer there.
    WaitFor("NL_YN");
    // The shop's contents come again, as at the cube reset, and the row now offers nothing.
    G_C_SHOP_ENTER reset;
    reset.listLab.AddNew().nRefID = 0;
    Receive(reset);
    RunFor(0.5);
    Confirm();
    RunFor(0.5);
    EXPECT_FALSE(IsVisible("NL_YN"));
    EXPECT_THAT(sandbox.Requests("C_G_SHOP_BUY_LAB"), IsEmpty());
    // Saying yes must close the question, send nothing and leave no waiting indicator, since no
    // reply would come to remove it.
    EXPECT_FALSE(MeGM::ResponseWait()->object().IsActiveInHierarchy());
}

TEST_F(Shop, DiamondsFromTheStoreArriveByMailOnce) {
    EnterLobby();
    OpenShop();
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    Tap("Tabs/Diamonds");
    Capture("diamonds");
    BuyFirstDiamonds();
    TakeTheOnlyPurchase();
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 80);
    EXPECT_EQ(EventJournal().Read("purchase_f").size(), 1u);

    // A second start must neither credit the payment again nor ask for a restore, because the
    // first delivery was completed.
    Quit();
    EnterLobby();
    OpenShop();
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 80);
    EXPECT_EQ(sandbox.Requests("C_G_BUY_VANTOR_BILLING").size(), 1u);
    EXPECT_TRUE(sandbox.Requests("C_G_VANTOR_BILLING_CLIENT_RESTORE").empty());
}

/// The parameter is what becomes of the billing request: it is lost, or credited unanswered.
class InterruptedPurchase : public Shop, public testing::WithParamInterface<const char*> {};

TEST_P(InterruptedPurchase, ArrivesOnceAfterTheNextStart) {
    EnterLobby();
    OpenShop();
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    sandbox.FailNext("C_G_BUY_VANTOR_BILLING", GetParam());
    BuyFirstDiamonds();
    // Quits only when the request has left the client, so the interruption falls between the
    // payment and its answer.
    RunUntil("the request", [&] { return !sandbox.Requests("C_G_BUY_VANTOR_BILLING").empty(); });
    Quit();

    EnterLobby();
    // The next start has to bring exactly one mail, whether the server never credited the payment
    // or credited it without an answer.
    TakeTheOnlyPurchase();
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 80);

    Tap("LH_Mail/Close");
    OpenShop();
    EXPECT_THAT(sandbox.Requests("C_G_VANTOR_BILLING_CLIENT_RESTORE"), SizeIs(1));
    // Checks the stored account as well, so a credit that the client has not shown would be
    // noticed.
    EXPECT_EQ(sandbox.Stored().user.ulDia, diamonds + 80);
    // The token that was sent with the payment must not turn up in the log.
    EXPECT_FALSE(log.Contains(sandbox.Received<C_G_BUY_VANTOR_BILLING>().at(0).strStampToken));
}

// The generator names each case after its parameter, so a failure reads .../silence or .../cut
// instead of an index.
INSTANTIATE_TEST_SUITE_P(Shop, InterruptedPurchase, testing::Values("silence", "cut"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(Shop, ABannersOfferIsGoneOnceItIsBought) {
    EnterLobby();
    OpenShop();
    WaitForText("$9.99");
    // Drags upwards, from y -600 to y 500, to scroll the banner into view.
    Drag(PointAt({0, -600}), PointAt({0, 500}));
    RunFor(1);
    Capture("banners");
    ExpectBannerPicture();
    Tap("wg_Banner");
    Confirm();
    Tap("SheetAccept");
    // The price stands for the banner: it must vanish while the notice of the delivery is up,
    // without the shop being opened again.
    RunUntil("the banner to go", [&] { return IsVisible("NL_YN") && !Sees("$9.99"); });
}

TEST_F(Shop, TheCubesTabKeepsItsScrollPlaceAcrossTabs) {
    EnterLobby();
    OpenShop();
    WaitForText("$9.99");
    Drag(PointAt({0, -600}), PointAt({0, 500}));
    RunFor(1);
    const engine::Vec2 scrolled = PointOf("wg_Banner");
    Tap("Tabs/Gold");
    Tap("Tabs/Cubes");
    RunFor(0.5);
    Capture("back_on_cubes");
    // The places are compared exactly, so both are read only after the list has had time to come
    // to rest.
    EXPECT_EQ(PointOf("wg_Banner"), scrolled);
}

TEST_F(Shop, EachPlaceShowsItsRunningBannerOfTheSmallestPriority) {
    EnterLobby();
    OpenShop();
    WaitFor("wg_Banner");
    List<CBanner> banners;
    const auto add = [&](int offer, int place, int priority, core::DateTime end) {
        CBanner& banner = banners.AddNew();
        banner.RefID = offer;
        banner.Placement = place;
        banner.Priority = priority;
        banner.EndTime = end;
        banner.ImageUrl = sandbox.Url("/banners/offer_2.png");
    };
    const core::DateTime tomorrow = core::Clock::Now().AddDays(1);
    // Has the smallest priority of all but ends at this very moment, so it counts as over and its
    // place stays empty.
    add(kFirstBannerOffer, 1, 0, core::Clock::Now());
    // Of two equals, the first stays.
    for (const auto& [offer, priority] : {std::pair{0, 5}, {1, 3}, {2, 3}})
        add(kFirstBannerOffer + offer, 2, priority, tomorrow);
    LH_Shop::Instance()->SetBanner(banners);
    RunUntil("the banner", [&] { return IsVisible("wg_Banner"); });
    ExpectBannerPicture();

    // Of the priorities 5, 3 and 3 the second banner wins: it ties with the third and came before
    // it. Only its title may appear.
    EXPECT_THAT(Texts("LH_Shop"), Contains("Veteran Bundle"));
    EXPECT_THAT(Texts("LH_Shop"), testing::Not(Contains("Recruit Bundle")));
    EXPECT_THAT(Texts("LH_Shop"), testing::Not(Contains("Admiral Bundle")));
}

TEST_F(Shop, TheTopBarsPursesSwitchTabsInAnOpenShop) {
    EnterLobby();
    Tap("NP_Top/Diamonds");
    WaitFor("CashTab/Goods(Clone)");
    Tap("Tabs/Cubes");
    Tap("NP_Top/Gold");
    WaitFor("GoldTab/Goods(Clone)");
    EXPECT_FALSE(IsVisible("CubeOffer"));
    // The first purse opens the shop and fetches its contents. The second finds it open and may
    // only change the tab.
    EXPECT_EQ(sandbox.Requests("C_G_SHOP_ENTER").size(), 1u);
}

TEST_F(Shop, ABundleShowsItsContentsAndIsDeliveredWhenTheMailboxHasRoom) {
    EnterLobby();
    OpenShop();
    Tap("Tabs/Diamonds");
    TapText("Package");
    RunFor(0.3);
    Capture("bundle");
    EXPECT_THAT(Texts("LH_ShopBundleEvent"),
                testing::IsSupersetOf({"x500", "x1", "x2000", "x30", "$4.99"}));
    Tap("LH_ShopBundleEvent/Content");
    WaitFor("LH_ShopUnit/lb_Name");
    // A cube looked at from within a bundle can be previewed but not bought on its own.
    EXPECT_FALSE(IsVisible("LH_ShopUnit/go_Buy"));
    Tap("LH_ShopUnit/Close");

    // The check for room in the mailbox comes before the payment, so a full box must stop the
    // purchase before the store's sheet appears.
    sandbox.FailNext("C_G_SHOP_CHECK_CASH_PURCHASABLE", ErrorNum::OVER_POST_CASH_COUNT);
    Tap("LH_ShopBundleEvent/Buy");
    Tap("NL_YN/No");
    EXPECT_FALSE(IsVisible("SheetAccept"));

    Tap("LH_ShopBundleEvent/Buy");
    Tap("SheetAccept");
    Confirm();
    // The cube has a mail of its own.
    WaitForText("2/100");
    // Read after the delivery but before the mail is taken, so the difference is what the mail
    // itself holds.
    const uint64_t diamonds = NiStub_G2C::MyCash_RP.Value();
    Tap("LH_Mail/All");
    Confirm();
    // Taking all leaves one of the two mails in the box.
    WaitForText("1/100");
    EXPECT_EQ(NiStub_G2C::MyCash_RP.Value(), diamonds + 500);
}

TEST_F(Shop, APaymentThatWasNeverCreditedIsRestoredAtTheNextStart) {
    EnterLobby();
    OpenShop();
    sandbox.FailNext("C_G_BUY_VANTOR_BILLING", ErrorNum::NOT_EXIST_ITEM);
    BuyFirstDiamonds();
    RunFor(1);
    // The store has been paid but the server refused, so the purchase must not be recorded as
    // finished. That leaves it for the next start to restore.
    EXPECT_TRUE(EventJournal().Read("purchase_f").empty());

    Quit();
    LogIn();
    RunUntil("the restore", [] { return EventJournal().Read("purchase_f").size() == 1; });
    EXPECT_EQ(sandbox.Requests("C_G_VANTOR_BILLING_CLIENT_RESTORE").size(), 1u);
}

TEST_F(Shop, ASparseReplyLeavesNothingOfTheLastOne) {
    EnterLobby();
    OpenShop();
    WaitFor("wg_Banner");

    G_C_SHOP_ENTER sparse;
    sparse.listFreeCubeTime.push_back(core::Clock::Now());
    sparse.listGoods_Gold->listGoods.AddNew().nRefID = kFirstGoldOffer;
    // Neither placement is one that the screen has, so these banners are running but must not be
    // shown.
    for (const int nowhere : {0, 4}) {
        CBanner& banner = sparse.listBanner.AddNew();
        banner.RefID = kFirstBannerOffer;
        banner.EndTime = core::Clock::Now().AddDays(1);
        banner.Placement = nowhere;
    }
    // A banner that is withdrawn while its picture loads.
    List<CBanner> withdrawn;
    // Assigns the record's contents to the new entry and refers to that entry, so the changes
    // below leave the sparse reply alone.
    CBanner& banner = withdrawn.AddNew() = *sparse.listBanner[0];
    banner.Placement = 1;
    banner.ImageUrl = sandbox.Url("/uncached.png");
    LH_Shop::Instance()->SetBanner(withdrawn);
    // Comes straight after the banner was set, while its uncached picture is still to be fetched.
    // The late picture must not bring the banner back.
    Receive(sparse);
    RunFor(0.5);

    EXPECT_FALSE(IsVisible("wg_Banner"));
    EXPECT_THAT(Texts("bt_Free1"), ElementsAre("Free cubes", "Charging", "Open!"));
    Tap("Tabs/Gold");
    // The reply lists one gold offer, so a second copy of the row would be left over from the
    // earlier list.
    EXPECT_TRUE(IsVisible("Goods(Clone)") && !IsVisible("Goods(Clone)#1"));
    Tap("Tabs/Lab");
    EXPECT_FALSE(IsVisible("bt_Create"));
}

TEST_F(Shop, ACubeWithoutAnEffectAndWithTooManyCardsShowsThoseThatFit) {
    EnterLobby();
    OpenShop();
    constexpr int kNoSuchEffect = 99;
    // Opens the result screen without a purchase, with an effect number that does not exist. The
    // cards must become available all the same.
    LH_ShopResult::Instance()->Show(
        {LH_ShopUnit::Opentype::Shop, kNoSuchEffect, kBronzeCube, New<CShopCubeItem>()});
    WaitFor("bt_OpenAll");

    G_C_SHOP_BUY_CUBE overfull;
    overfull.nFixCount = 50;
    for (int card = 0; card < 20; ++card) overfull.listCardInfo.AddNew().nRefID = kMarine;
    LH_ShopResult::Instance()->Reveal({LH_ShopResult::kFirstPurchase, overfull, NewCardIds{}});
    RunFor(1);
    // The reply guarantees 50 cards and holds 20, but the screen has places for 16. Both numbers
    // must be limited to the places.
    EXPECT_THAT(Texts("LH_ShopResult"), Contains("Guaranteed").Times(16));
    OpenAllAndClose();
}

TEST_F(Shop, APreviewHeadsOnlyTheGradesItHoldsAndSaysWhatItGuarantees) {
    EnterLobby();
    OpenShop();
    // The bronze cube holds no epic card and guarantees nothing.
    Tap("CubeOffer");
    WaitFor("LH_ShopUnit/lb_Name");
    EXPECT_TRUE(!IsVisible("LH_ShopUnit/lb_Gold") && IsVisible("LH_ShopUnit/lb_Silver"));
    Capture("bronze_cube");
    // A grade without cards gets no heading, and a guarantee of zero is left out instead of being
    // printed as "x0".
    for (const char* left_out : {"Epic cards", "Rare or better for sure", "x0"})
        EXPECT_THAT(Texts("LH_ShopUnit"), testing::Not(Contains(left_out)));

    Tap("LH_ShopUnit/Close");
    Tap("CubeOffer#2");
    WaitFor("LH_ShopUnit/lb_Name");
    Capture("gold_cube");
    EXPECT_THAT(Texts("LH_ShopUnit"),
                IsSupersetOf({"Epic cards", "Rare or better for sure", "x2"}));
}

TEST_F(Shop, APreviewBuysOnlyTheCubeThatItShows) {
    EnterLobby();
    OpenShop();
    Tap("CubeOffer");
    Tap("LH_ShopUnit/Close");
    // Replaces the shop's cube with a league reward in the same preview. The cube shown before
    // must not be remembered as the one to buy.
    LH_ShopUnit::Instance()->Show({LH_ShopUnit::Opentype::PVPReward});
    RunFor(0.3);
    Capture("arena_cube");
    EXPECT_THAT(Texts("LH_ShopUnit"), Contains("Arena cube"));
    Tap("LH_ShopUnit/go_Buy");
    EXPECT_THAT(sandbox.Requests("C_G_SHOP_BUY_CUBE"), IsEmpty());
}

}  // namespace
