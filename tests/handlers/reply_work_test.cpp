// What a reply may make the player cache do once it is read: many distinct records in linear time,
// and no more than the cache keeps, refused the way an unreadable reply is.
#include <unordered_map>

#include "net/define/economy_enums.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/campaign_messages.h"
#include "net/protocol/game/pvp_messages.h"
#include "tests/connection/client_test_base.h"
#include "tests/support/cpu_time.h"
#include "tests/support/object_ids.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using namespace std::chrono_literals;
using Cache = NiStub_G2C;

struct ReplyWork : ClientTest {
    // The currencies outlast the records, as they do a new login.
    ReplyWork() { Cache::MyGold_RP.Set(0); }
};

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

TEST_F(ReplyWork, KeepsRecordsWhoseKeysAServerChoseToShareABucket) {
    // Multiples of the bucket count that a table of as many has: a hash of an id as itself put
    // them all in one bucket, and each lookup walked them: 4.5 to 21.9 s at every login.
    constexpr int kRecords = 25'000, kStages = 19'000;
    const auto buckets_for = [](int records) {
        std::unordered_map<int, int> same_size;
        for (int i = 0; i < records; ++i) same_size.try_emplace(i, i);
        return static_cast<int>(same_size.bucket_count());
    };
    const int buckets = buckets_for(kRecords), stage_buckets = buckets_for(kStages);
    const auto entry_of = [](bool G_C_MAIN_ENTER::*kind) {
        G_C_MAIN_ENTER entry;
        entry.*kind = true;
        return entry;
    };
    G_C_MAIN_ENTER cards = entry_of(&G_C_MAIN_ENTER::bInvenCardInfo),
                   items = entry_of(&G_C_MAIN_ENTER::bInvenItemInfo),
                   stages = entry_of(&G_C_MAIN_ENTER::bChapterInfo);
    for (int i = 1; i <= kRecords; ++i) {
        auto& card = cards.listInvenCard.AddNew();
        card.oiCardIdx = Serial(i);
        card.nRefID = i * buckets;
        card.sDeck = {};
        card.sCount = 1;
        auto& item = items.listInvenItem.AddNew();
        item.oiItemIdx = Serial(i);
        item.nRefID = i * buckets;
        item.nCount = 1;
    }
    for (int i = 1; i <= kStages; ++i) {
        auto& stage = stages.listChapterInfo.AddNew();
        stage.oiChapterIdx = Serial(i);
        stage.nChapter = 1;
        stage.nStage = i * stage_buckets;
    }

    const struct {
        const G_C_MAIN_ENTER& entry;
        std::function<bool(int)> holds;
        int records, step;
    } cases[] = {
        {cards, [&](int i) { return Cache::HasCard(i * buckets); }, kRecords, buckets},
        {items, [&](int i) { return Cache::GetInvenItemCount(i * buckets) == 1; }, kRecords,
         buckets},
        {stages, [&](int i) { return Cache::GetInvenStage(i * stage_buckets) != nullptr; }, kStages,
         stage_buckets},
    };
    for (const auto& [entry, holds, records, step] : cases) {
        SCOPED_TRACE(step);
        int held = 0;
        EXPECT_LT(CpuTimeOf([&] {
                      Receive(entry);
                      for (int i = 1; i <= records; ++i) held += holds(i);
                  }),
                  2s);
        EXPECT_EQ(held, records);
        log.Clear();
    }
}

TEST_F(ReplyWork, RefusesARecordPastWhatTheCacheKeepsAsAnUnreadableReply) {
    for (int i = 0; i + 1 < static_cast<int>(Cache::kMostItems); ++i) {
        CInvenItemInfo item;
        item.oiItemIdx = Serial(i);
        Cache::SetInvenItem(item);
    }
    Cache::MyGold_RP.Set(100);
    // The cache would keep its last item, and count more of one that it holds, but a second new
    // one is refused, like a reply that cannot be read: the auto battle's progress and the drops
    // of the runs before are not kept either.
    G_C_SINGLE_AUTO_REG drops;
    drops.ulGold = 900;
    drops.nExp = 50;
    drops.sLevel = 3;
    auto& card = drops.listAutoGame.AddNew().listCardInfo.AddNew();
    card.oiCardIdx = Serial(1);
    card.nRefID = 110001;
    card.sCount = 1;
    AddItems(drops.listAutoGame.back()->listInvenItem, 1, 0);
    AddItems(drops.listAutoGame.AddNew().listInvenItem, 2, Cache::kMostItems);
    MeGM::ResponseWait()->Show();
    Receive(drops);

    EXPECT_EQ(Cache::ItemInven.size(), Cache::kMostItems - 1);
    EXPECT_EQ(Cache::GetInvenItem(Serial(0))->nCount, 0);
    EXPECT_EQ(Cache::GetInvenItem(Serial(Cache::kMostItems)), nullptr);
    EXPECT_TRUE(Cache::CardInven.empty());
    EXPECT_EQ(
        std::tuple(Cache::MyGold_RP.Value(), Cache::MyEXP_RP.Value(), Cache::MyLevel_RP.Value()),
        std::tuple(100, 0, 0));
    EXPECT_FALSE(IsWaiting());
    TakeErrors("G_C_SINGLE_AUTO_REG is refused : the player's items would pass the 200000");
}

TEST_F(ReplyWork, EntersTheLobbyWholeOrNotAtAll) {
    // A lobby entry of more cards than the cache keeps kept as many as it does, in place of the
    // player's, with the nickname and gold that it brought.
    G_C_MAIN_ENTER honest;
    honest.UserInfo->strNickName = "Veteran";
    honest.UserInfo->ulGold = 100;
    honest.bInvenCardInfo = honest.bInvenItemInfo = honest.bChapterInfo = true;
    AddItems(honest.listInvenItem, 3);
    for (int i = 0; i < 3; ++i) {
        auto& card = honest.listInvenCard.AddNew();
        card.oiCardIdx = Serial(i);
        card.nRefID = 110001 + i;
        card.sCount = 2;
        auto& stage = honest.listChapterInfo.AddNew();
        stage.oiChapterIdx = Serial(i);
        stage.nStage = 11 + i;
    }
    Receive(honest);
    ASSERT_EQ(Cache::CardInven.size(), 3);
    const size_t stages = Cache::StageInven.size();
    const auto held = Cache::GetInvenCard(Serial(1));

    // With only the cards' ids, as many cards as the cache keeps, and one more, fit in a reply.
    const auto enter = [&](size_t cards) {
        G_C_MAIN_ENTER other = honest;
        other.UserInfo = New<CUserInfo>();
        other.UserInfo->strNickName = "Intruder";
        other.UserInfo->ulGold = 9;
        other.listInvenCard = {};
        std::string text = NetworkLib::ToJsonString(other);
        std::string list = R"("listInvenCard":[)";
        for (size_t i = 0; i < cards; ++i) {
            list += (i ? R"(,{"oiCardIdx":")" : R"({"oiCardIdx":")") +
                    Serial(static_cast<int>(i)).ToString() + R"("})";
        }
        const std::string empty = R"("listInvenCard":[)";
        text.replace(text.find(empty), empty.size(), list);
        Cache::Dispatch(G_C_MAIN_ENTER::kName, text);
    };
    enter(Cache::kMostCards + 1);
    EXPECT_EQ(std::tuple(Cache::MyNick, Cache::MyGold_RP.Value()), std::tuple("Veteran", 100));
    EXPECT_EQ(Cache::UserInfo->strNickName, "Veteran");
    EXPECT_EQ(Cache::CardInven.size(), 3);
    EXPECT_EQ(Cache::GetInvenCard(Serial(1)), held);
    EXPECT_EQ(std::tuple(held->nRefID, held->sCount), std::tuple(110002, 2));
    EXPECT_EQ(Cache::GetInvenCard(Serial(3)), nullptr);
    EXPECT_EQ(std::tuple(Cache::ItemInven.size(), Cache::StageInven.size()), std::tuple(3, stages));
    TakeErrors("G_C_MAIN_ENTER is refused : the player's cards would pass the 50000");

    // As many as it keeps are taken whole.
    enter(Cache::kMostCards);
    EXPECT_EQ(Cache::MyNick, "Intruder");
    EXPECT_EQ(Cache::CardInven.size(), Cache::kMostCards);
    EXPECT_EQ(Cache::GetInvenCard(Serial(1))->nRefID, 0);
    EXPECT_NE(Cache::GetInvenCard(Serial(Cache::kMostCards - 1)), nullptr);
}

TEST_F(ReplyWork, RefusesMoreTutorialStepsOrRewardCubesThanTheCacheKeeps) {
    // Each reply copies these lists, to put them back if it is refused, so a lobby entry of
    // 30,000 tutorial steps made every later reply cost 4 ms, where one costs some 30 us.
    G_C_MAIN_ENTER entry;
    G_C_PVP_ENTER cubes;
    const auto fill = [&](size_t steps, size_t slots) {
        entry.listTutoInfo.clear();
        cubes.listRewardItem.clear();
        for (size_t i = 0; i < steps; ++i)
            entry.listTutoInfo.AddNew().nTutoID = static_cast<int>(i % 11);
        for (size_t i = 0; i < slots; ++i) cubes.listRewardItem.AddNew().nItemID = 14400;
        Receive(entry);
        Receive(cubes);
    };
    fill(Cache::kMostTutorialSteps, Cache::kMostRewardCubes);
    EXPECT_EQ(Cache::TutorialList.size(), Cache::kMostTutorialSteps);
    EXPECT_EQ(Cache::cPVPRewardList.size(), Cache::kMostRewardCubes);
    log.Clear();

    fill(Cache::kMostTutorialSteps + 1, Cache::kMostRewardCubes + 1);
    EXPECT_EQ(Cache::TutorialList.size(), Cache::kMostTutorialSteps);
    EXPECT_EQ(Cache::cPVPRewardList.size(), Cache::kMostRewardCubes);
    for (const char* refusal :
         {"G_C_MAIN_ENTER is refused : the tutorial's steps would pass the 110",
          "G_C_PVP_ENTER is refused : the PVP reward cubes would pass the 50"})
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr(refusal)));
    log.Clear();
}

}  // namespace
