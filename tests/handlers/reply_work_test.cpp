// What a reply may make the player cache do once it is read: many distinct records in linear time,
// and no more than the cache keeps, refused the way an unreadable reply is.
#include "net/define/economy_enums.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/campaign_messages.h"
#include "net/protocol/game/mail_messages.h"
#include "tests/connection/client_test_base.h"
#include "tests/support/cpu_time.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using namespace std::chrono_literals;
using Cache = NiStub_G2C;

using ReplyWork = ClientTest;

ObjectId Serial(int serial) {
    ObjectId id;
    id.bytes[0] = 1;
    for (int byte = 0; byte < 4; ++byte)
        id.bytes[11 - byte] = static_cast<uint8_t>(serial >> (8 * byte));
    return id;
}

void AddItems(List<CInvenItemInfo>& list, int count, int first = 0) {
    for (int i = first; i < first + count; ++i) {
        auto& item = list.AddNew();
        item.oiItemIdx = Serial(i);
        item.nRefID = 14010 + i % 20;
        item.nCount = 1;
    }
}

TEST_F(ReplyWork, KeepsManyDistinctCardsAndItemsInLinearTime) {
    // Each record was looked for by a walk of all held: a lobby entry of 24,000 cards took 24 s,
    // and an auto battle that dropped 24,000 items 68 s.
    // Each as many as the values that a reply may hold allow.
    constexpr int kRecords = 24'000;
    G_C_MAIN_ENTER entry;
    entry.bInvenCardInfo = true;
    for (int i = 0; i < kRecords; ++i) {
        auto& card = entry.listInvenCard.AddNew();
        card.oiCardIdx = Serial(i);
        card.nRefID = 110001 + i % 20;
        card.sDeck = {};
        card.sCount = 1;
    }
    G_C_SINGLE_AUTO_REG drops;
    AddItems(drops.listAutoGame.AddNew().listInvenItem, kRecords);

    // Decoding takes most of the time that is left.
    EXPECT_LT(CpuTimeOf([&] { Receive(entry); }), 3s);
    TakeErrors("Stage 정보를 담은 컨테이너에 문제가 있음");
    EXPECT_EQ(Cache::CardInven.size(), kRecords);
    EXPECT_EQ(Cache::GetInvenCard(Serial(7))->nRefID, 110001 + 7);
    for (int run = 1; run <= 2; ++run) {
        // Drops add up, and the auto battle of a stage that the player lacks ends there.
        EXPECT_LT(CpuTimeOf([&] { Receive(drops); }), 3s) << run;
        TakeErrors("잘못된 챕터 아이디");
    }
    EXPECT_EQ(Cache::ItemInven.size(), kRecords);
    EXPECT_EQ(Cache::GetInvenItem(Serial(7))->nCount, 2);
    EXPECT_EQ(Cache::GetInvenItemCount(14010 + 7), 2);
}

TEST_F(ReplyWork, RefusesARecordPastWhatTheCacheKeepsAsAnUnreadableReply) {
    for (int i = 0; i + 1 < static_cast<int>(Cache::kMostItems); ++i) {
        CInvenItemInfo item;
        item.oiItemIdx = Serial(i);
        Cache::SetInvenItem(item);
    }
    // The cache keeps its last item, and counts more of one that it holds; a second new one is
    // refused, like a reply that cannot be read.
    G_C_SINGLE_AUTO_REG drops;
    AddItems(drops.listAutoGame.AddNew().listInvenItem, 1, 0);
    AddItems(drops.listAutoGame.back()->listInvenItem, 2, Cache::kMostItems);
    MeGM::ResponseWait()->Show();
    Receive(drops);

    EXPECT_EQ(Cache::ItemInven.size(), Cache::kMostItems);
    EXPECT_EQ(Cache::GetInvenItem(Serial(0))->nCount, 1);
    EXPECT_FALSE(IsWaiting());
    TakeErrors("G_C_SINGLE_AUTO_REG is refused : the player's items would pass the 200000");
}

TEST_F(ReplyWork, RefusesAGrantThatItsBudgetCannotTakeWhole) {
    // Each card and goods granted reports analytics events. A grant that spent the reply's budget,
    // or passed what the cache keeps, was cut there, keeping the cards and gold before that point.
    G_C_POST_REWARD_ALL_RECV all;
    for (int i = 0; i < 300; ++i) {
        auto& card = all.listCard.AddNew();
        card.oiCardIdx = Serial(i);
        card.nRefID = 110001 + i % 20;
        card.sCount = card.sAddCount = 1;
        auto& gold = all.listGoods.AddNew();
        gold.nGoodsType = static_cast<int>(NetDefine::GOODS_TYPE::GOLD);
        gold.ulGoods = static_cast<uint64_t>(1000 + i);
    }
    Receive(all);

    EXPECT_TRUE(Cache::CardInven.empty());
    EXPECT_EQ(Cache::MyGold_RP.Value(), 0u);
    TakeErrors("G_C_POST_REWARD_ALL_RECV is refused");

    // So is one that would pass the cards that the cache keeps, though the first of its cards
    // would still fit.
    for (int i = 0; i + 1 < static_cast<int>(Cache::kMostCards); ++i) {
        CInvenCardInfo card;
        card.oiCardIdx = Serial(1000 + i);
        Cache::SetInvenCard(card);
    }
    all.listCard.resize(2);
    all.listGoods.resize(1);
    Receive(all);

    EXPECT_EQ(Cache::CardInven.size(), Cache::kMostCards - 1);
    EXPECT_EQ(Cache::MyGold_RP.Value(), 0u);
    TakeErrors("G_C_POST_REWARD_ALL_RECV is refused : the player's cards would pass the 50000");
}

}  // namespace
