// Cards, rewards, the shop, mail and achievements.
#include "tests/sandbox/bot.h"

namespace {

// Runs the economy requests of a rich account, from decks and parts to the shop, achievements and
// mail, and checks each reply against what the sandbox has stored. Each test gets a sandbox and a
// player of its own, so spending in one doesn't affect another. A typical test makes a request
// that succeeds and repeats or oversteps it to see the matching refusal. `bot.lobby` serves as the
// state from before the test's requests.
class SandboxEconomy : public testing::Test {
protected:
    // Adds up the copies of all stored cards, read anew from the sandbox on each call.
    int Copies() const {
        int copies = 0;
        for (const auto& card : sandbox.Stored().cards) copies += card->sCount;
        return copies;
    }

    // Has to stay above `bot`, which is initialised from it and connects to it.
    const SandboxProcess sandbox{{.preset = "veteran"}};
    Bot bot{sandbox, "ann"};
};

TEST_F(SandboxEconomy, SavesOnlyLegalDecks) {
    auto save = MESSAGE(C_G_INVEN_CARD_SAVE, m.listInvenDeckSlot = bot.lobby.listInvenCard);
    auto& cards = save.listInvenDeckSlot;
    // Puts the first card into the slot of deck 1 that the second card holds, so two cards claim
    // one place.
    cards[0]->sDeck[1] = cards[1]->sDeck[1];
    EXPECT_EQ(bot.Try<G_C_INVEN_CARD_SAVE>(save).sError, ErrorNum::INVALID_DECK);
    // -1 takes the second card out of deck 1, which frees the slot and makes the deck legal. The
    // first card is then stored as 0, 1, 0: slot 1 in deck 1 and slot 0 in the other two.
    cards[1]->sDeck[1] = -1;
    bot.Ask<G_C_INVEN_CARD_SAVE>(save);
    EXPECT_THAT(sandbox.Stored().cards[0]->sDeck, testing::ElementsAre(0, 1, 0));
}

TEST_F(SandboxEconomy, DecomposedCardsBecomePartsThatSell) {
    const auto card = bot.lobby.listInvenCard[0];
    const auto parts = bot.Ask<G_C_DECOMPOSITION_START>(
        MESSAGE(C_G_DECOMPOSITION_START, m.oiCardIdx = card->oiCardIdx, m.sCount = 2));
    EXPECT_EQ(parts.CardRet->sCount, card->sCount - 2);
    for (const auto& item : sandbox.Stored().items) {
        // Sells just this item. If it weren't in the store, nothing would be sold and the gold
        // check after the loop would fail.
        if (item->nRefID != 14019) continue;
        // A negative count must be refused, or a sale could add items.
        auto sale = MESSAGE(C_G_ARMORY_SELL, m.oiSellItemIdx = item->oiItemIdx, m.sCount = -1);
        EXPECT_EQ(bot.Try<G_C_ARMORY_SELL>(sale).sError, ErrorNum::NOT_ENOUGH_ITEM);
        // The full count that the decomposition reported is sold, so none may be left.
        sale.sCount = static_cast<int16_t>(parts.ParticleRet->nCount);
        EXPECT_EQ(bot.Ask<G_C_ARMORY_SELL>(sale).sCount, 0);
    }
    EXPECT_GT(sandbox.Stored().user.ulGold, bot.lobby.UserInfo->ulGold);
}

TEST_F(SandboxEconomy, AutoBattlesAdvanceAchievementsAndEachRewardIsTakenOnce) {
    const auto runs = bot.Ask<G_C_SINGLE_AUTO_REG>(
        MESSAGE(C_G_SINGLE_AUTO_REG, m.oiChapterIdx = bot.lobby.listChapterInfo[0]->oiChapterIdx,
                m.sCount = 5));
    EXPECT_EQ(runs.listAutoGame.size(), 5);

    const auto daily = [&] {
        return bot.Ask<G_C_ACHIEVE_DAY_ENTER>(C_G_ACHIEVE_DAY_ENTER{}).listAchieve[0];
    };
    const auto chain = bot.Ask<G_C_ACHIEVE_NORMAL_ENTER>(C_G_ACHIEVE_NORMAL_ENTER{}).listAchieve[0];
    const auto claim = MESSAGE(C_G_ACHIEVE_REWARD, m.AchieveIdx = chain->AchieveIdx);
    // The next achievement of the chain takes over the count of five battles and doesn't start
    // from zero.
    EXPECT_EQ(bot.Ask<G_C_ACHIEVE_REWARD>(claim).NextNormalAchieve->nAchieveCmplCount, 5);
    // The claimed achievement has been replaced by its successor, so its old index is no longer
    // valid.
    EXPECT_EQ(bot.Try<G_C_ACHIEVE_REWARD>(claim).sError, ErrorNum::INVALID_ACHIEVE);
    // A day later the daily achievement must have started over, although the five battles had
    // counted before.
    sandbox.AdvanceSeconds(24 * 3600);
    EXPECT_EQ(daily()->nAchieveCmplCount, 0);

    const auto stars = MESSAGE(C_G_CHAPTER_REWARD_START, m.nRefRewardID = 270011);
    bot.Ask<G_C_CHAPTER_REWARD_START>(stars);
    EXPECT_EQ(bot.Try<G_C_CHAPTER_REWARD_START>(stars).sError, ErrorNum::EXIST_REWARD);
    EXPECT_EQ(bot.Try<G_C_CHAPTER_REWARD_START>(
                     MESSAGE(C_G_CHAPTER_REWARD_START, m.nRefRewardID = 270023))
                  .sError,
              ErrorNum::NOT_ENOUGH_SCORE);
}

TEST_F(SandboxEconomy, CubesCostTheirPriceAndReportTheCopiesGained) {
    const auto shop = bot.Ask<G_C_SHOP_ENTER>(C_G_SHOP_ENTER{});
    EXPECT_TRUE(engine::HttpRequest::GetBlocking(shop.listBanner[0]->ImageUrl).Ok());
    const auto buy = MESSAGE(C_G_SHOP_BUY_CUBE, m.nRefID = shop.listCube[0]->nRefID);
    // The cube costs 300: one gold less is refused, and the exact price leaves 0.
    sandbox.Patch(R"({"user": {"ulGold": 299}})");
    EXPECT_EQ(bot.Try<G_C_SHOP_BUY_CUBE>(buy).sError, ErrorNum::NOT_ENOUGH_GOLD);
    sandbox.Patch(R"({"user": {"ulGold": 300}})");
    EXPECT_EQ(bot.Ask<G_C_SHOP_BUY_CUBE>(buy).ulGold, 0);

    // Counted after the first purchase, whose cards would otherwise spoil the sum.
    int copies = Copies();
    const auto largest = bot.Ask<G_C_SHOP_BUY_CUBE>(
        MESSAGE(C_G_SHOP_BUY_CUBE, m.nRefID = shop.listCube.back()->nRefID));
    EXPECT_EQ(largest.listCardInfo.size(), 16) << "every card that the shop promises is shown";
    // The reply must give the copies gained and not the new totals. With 100 stored and gains of
    // 10 and 6, the account must hold 116.
    for (const auto& card : largest.listCardInfo) copies += card->sCount;
    EXPECT_EQ(copies, Copies());

    const auto lab = MESSAGE(C_G_SHOP_BUY_LAB, m.nRefID = shop.listLab[0]->nRefID);
    EXPECT_TRUE(bot.Ask<G_C_SHOP_BUY_LAB>(lab).bSoldOut);
    EXPECT_EQ(bot.Try<G_C_SHOP_BUY_LAB>(lab).sError, ErrorNum::NOT_EXIST_ITEM);
}

TEST_F(SandboxEconomy, TheTwoTimeCubesChargeInTurn) {
    const auto open = [&] {
        return bot.Try<G_C_SHOP_FREECUBE_OPEN>(C_G_SHOP_FREECUBE_OPEN{}).sError;
    };
    EXPECT_EQ(open(), ErrorNum::SUCCESS);
    EXPECT_EQ(open(), ErrorNum::SUCCESS);
    // Both cubes were opened at the start, yet five hours bring back just one. If they charged
    // side by side, the second opening here would succeed too.
    sandbox.AdvanceSeconds(5 * 3600);
    EXPECT_EQ(open(), ErrorNum::SUCCESS);
    EXPECT_EQ(open(), ErrorNum::NOT_FREECUBE_TIME);
}

TEST_F(SandboxEconomy, AStampIsCreditedOnceAndItsCubeComesInAMailOfItsOwn) {
    const std::string product = "dev.queenfall_progressearly010";
    bot.Ask<G_C_BUY_VANTOR_BILLING>(
        MESSAGE(C_G_BUY_VANTOR_BILLING, m.strStampToken = "stamp", m.strProductID = product));
    // Restores the payment that was just credited, using the same token. The answer is still a
    // success, but no second credit may follow.
    C_G_VANTOR_BILLING_CLIENT_RESTORE restore;
    CZVBillingRestoreInfo& payment = restore.listRestoreInfo.AddNew();
    payment.strStampToken = "stamp";
    payment.strProductID = product;
    EXPECT_TRUE(bot.Ask<G_C_VANTOR_BILLING_CLIENT_RESTORE>(restore).listRestoreResult[0]->bResult);

    // Collecting everything takes the single mail with the currency and leaves the cube's mail
    // behind, as the cube has to be received by itself.
    EXPECT_EQ(bot.Ask<G_C_POST_CASH_ALL_RECV>(C_G_POST_CASH_ALL_RECV{}).listPostIdx.size(), 1);
    // 1000 more and not 2000, so the restored payment wasn't credited again.
    EXPECT_EQ(sandbox.Stored().user.ulDia, bot.lobby.UserInfo->ulDia + 1000);
    const auto left = bot.Ask<G_C_POST_CASH_ENTER>(C_G_POST_CASH_ENTER{}).listPostCash;
    // Stops the test here if the mail is missing, because the next line reads the first entry.
    ASSERT_EQ(left.size(), 1);
    const auto take = MESSAGE(C_G_POST_CASH_RECV, m.PostIdx = left[0]->PostIdx);
    EXPECT_EQ(bot.Ask<G_C_POST_CASH_RECV>(take).nCubeRefId, 14400);
    EXPECT_EQ(bot.Try<G_C_POST_CASH_RECV>(take).sError, ErrorNum::NOT_EXIST_POST);
}

}  // namespace
