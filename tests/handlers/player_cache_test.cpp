#include <gmock/gmock.h>

#include "core/log.h"
#include "data/client/card_records.h"
#include "data/client/stage_records.h"
#include "handlers/game_handlers.h"

namespace {

using namespace Protocol::CGamePacket;
using testing::ElementsAre;
using Cache = NiStub_G2C;

ObjectId Id(uint8_t number) { return {{number}}; }

struct PlayerCache : testing::Test {
    PlayerCache() {
        Reset();
        for (const auto& [id, available] : {std::pair(1, 1), {2, 0}, {3, 1}}) {
            const auto row = std::make_shared<DiUnit>();
            row->refID = id;
            row->availableType = available;
            CiContainer<DiCard>::Add(row);
        }
        for (const auto& [id, type] : {std::pair(5, 2), {11, 1}, {12, 1}, {15, 2}, {21, 1}}) {
            const auto row = std::make_shared<DiStage>();
            row->refID = id;
            row->stageType = type;
            row->parent = std::make_shared<DiChapter>();
            row->parent->refID = id / 10;
            CiContainer<DiStage>::Add(row);
        }
    }
    ~PlayerCache() override { Reset(); }

    static void Reset() {
        Cache::Clear();
        CiContainer<DiCard>::Clear();
        CiContainer<DiStage>::Clear();
    }
    static CInvenCardInfo Card(uint8_t ref_id, List<int16_t> slots, uint8_t enhance) {
        CInvenCardInfo card;
        card.oiCardIdx = Id(ref_id);
        card.nRefID = ref_id;
        card.sDeck = std::move(slots);
        card.bEnhance = enhance;
        card.sCount = 2;
        return card;
    }
};

TEST_F(PlayerCache, AddsOrOverwritesCardsInTheRecordThatScreensHold) {
    EXPECT_TRUE(Cache::AddInvenCard(Card(1, {0, -1, -1}, 1)));
    const auto held = Cache::GetInvenCard(Id(1));
    ASSERT_EQ(Cache::YetList.value().size(), 1);
    EXPECT_EQ(Cache::YetList->front()->refID, 3);

    EXPECT_FALSE(Cache::AddInvenCard(Card(1, {}, 9)));
    EXPECT_EQ(std::tuple(held->sCount, held->bEnhance), std::tuple(4, 1));
    EXPECT_FALSE(Cache::SetInvenCard(Card(1, {}, 9)));
    EXPECT_EQ(std::tuple(held->sCount, held->bEnhance), std::tuple(2, 9));
}

TEST_F(PlayerCache, KeepsExactlyThreeDeckSlots) {
    Cache::SetInvenCard(Card(1, {4}, 2));
    Cache::SetInvenCard(Card(3, {0, 1, -1, 7, 8}, 5));
    EXPECT_THAT(Cache::GetInvenCard(Id(1))->sDeck, ElementsAre(4, -1, -1));
    EXPECT_THAT(Cache::GetInvenCard(Id(3))->sDeck, ElementsAre(0, 1, -1));

    for (const auto& [deck, power] : {std::pair(0, 7), {1, 5}, {2, 0}, {3, 0}, {-1, 0}}) {
        EXPECT_EQ(Cache::GetDeckPower(deck), power) << deck;
        EXPECT_EQ(Cache::GetInvenCard(deck, 3) != nullptr, power > 0) << deck;
    }
}

TEST_F(PlayerCache, ReportsAnItemThatAppearsOrComesBack) {
    CInvenItemInfo item;
    item.oiItemIdx = Id(1);
    item.nRefID = 7;
    item.nCount = 3;
    EXPECT_TRUE(Cache::AddInvenItem(item));
    EXPECT_FALSE(Cache::AddInvenItem(item));
    EXPECT_EQ(Cache::GetInvenItemCount(7), 6);
    Cache::GetInvenItem(Id(1))->nCount = 0;
    EXPECT_TRUE(Cache::SetInvenItem(item));
    EXPECT_EQ(Cache::GetInvenItemCount(7), 3);
}

TEST_F(PlayerCache, EndsItsStagesWithTheOneToPlayNext) {
    struct Case {
        std::vector<int> played;
        int next;
        size_t records;
    };
    for (const auto& [played, next, records] :
         {Case{{}, 11, 1}, {{12, 11}, 21, 3}, {{11, 12, 21}, 21, 3}}) {
        Cache::Clear();
        for (const int id : played) {
            const auto stage = New<CChapterInfo>();
            stage->oiChapterIdx = Id(id);
            stage->nChapter = id / 10;
            stage->nStage = id;
            Cache::SetInvenStage(stage, /*sort=*/true);
        }
        Cache::RefreshNextStage();
        Cache::RefreshNextStage();
        EXPECT_EQ(std::tuple(Cache::NextChapter, Cache::NextStage), std::tuple(next / 10, next));
        EXPECT_EQ(Cache::StageInven.size(), records);
        EXPECT_EQ(Cache::StageInven.back()->nStage, next);
    }
}

TEST_F(PlayerCache, FindsTheFirstStageOfARecordIdAfterASort) {
    // The stages 3 and 2 share a record id; sorting moves them between ends that stay.
    for (const int number : {1, 3, 2, 4}) {
        const auto stage = New<CChapterInfo>();
        stage->oiChapterIdx = Id(number == 1 || number == 4 ? number : 9);
        stage->nStage = number;
        Cache::SetInvenStage(stage);
    }
    EXPECT_EQ(Cache::GetInvenStage(Id(9))->nStage, 3);
    Cache::SortInvenStage();
    EXPECT_EQ(Cache::GetInvenStage(Id(9))->nStage, 2);
}

TEST_F(PlayerCache, OffersNoStageWhoseSheetNamesNoChapter) {
    for (const int orphan : {11, 21}) {
        SCOPED_TRACE(orphan);
        Cache::Clear();
        Cache::NextChapter = Cache::NextStage = 0;
        CiContainer<DiStage>::Get(orphan)->parent = nullptr;
        const auto played = New<CChapterInfo>();
        played->oiChapterIdx = Id(1);
        played->nChapter = 1;
        played->nStage = 12;
        if (orphan == 21) Cache::SetInvenStage(played, /*sort=*/true);
        const core::LogCapture log;
        Cache::RefreshNextStage();
        EXPECT_EQ(log.Errors().size(), 1);
        // Without a stage before it nothing is next; otherwise the last one played stays next.
        EXPECT_EQ(Cache::NextStage, orphan == 21 ? 12 : 0);
        EXPECT_EQ(Cache::StageInven.size(), orphan == 21 ? 1u : 0u);
    }
}

}  // namespace
