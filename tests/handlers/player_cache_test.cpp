/*
 * Checks the client's cache of the player's cards, items and stages against small tables that the
 * fixture fills. The cache and the tables are static, so the fixture empties them around each
 * test. The first tests pin down single rules: what counts as new, how decks are padded, which
 * stage comes next. The later ones run changes through ApplyWhole and check that a refused or
 * failed reply leaves no trace, first with one fixed set of changes and then with thousands of
 * random ones, comparing the lookups with a plain walk of the lists.
 */
#include <gmock/gmock.h>

#include <random>
#include <sstream>

#include "core/log.h"
#include "data/client/card_records.h"
#include "data/client/stage_records.h"
#include "handlers/game_handlers.h"

namespace {

using namespace Protocol::CGamePacket;
using testing::ElementsAre;
using Cache = NiStub_G2C;

ObjectId Id(uint8_t number) { return {{number}}; }

// Fills the tables that the tests count on. Cards 1 and 3 are available and card 2 is not, so a
// player who owns card 1 has just card 3 in the list of cards yet to get. Stages 11, 12 and 21
// have type 1 and follow one another as the next to play, while 5 and 15 have type 2 and are
// passed over.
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
            // Every stage gets a chapter object of its own, even where the number is the same, so
            // a test can take the chapter from one stage without touching its neighbours. Stage 12
            // belongs to chapter 12 / 10 = 1.
            row->parent = std::make_shared<DiChapter>();
            row->parent->refID = id / 10;
            CiContainer<DiStage>::Add(row);
        }
    }
    ~PlayerCache() override { Reset(); }

    // Runs before and after each test, since the static state would otherwise reach the next test
    // in the same process.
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
        // The count is always 2, so a card added twice holds 4 and one that was overwritten holds
        // 2 again.
        card.sCount = 2;
        return card;
    }
};

TEST_F(PlayerCache, AddsOrOverwritesCardsInTheRecordThatScreensHold) {
    EXPECT_TRUE(Cache::AddInvenCard(Card(1, {0, -1, -1}, 1)));
    // This pointer is kept through the calls below: they must change the record in place, as a
    // screen that holds it would not learn of a new one.
    const auto held = Cache::GetInvenCard(Id(1));
    ASSERT_EQ(Cache::YetList.value().size(), 1);
    EXPECT_EQ(Cache::YetList->front()->refID, 3);

    // Adding a card that is already there sums the counts, 2 + 2 = 4, and leaves its enhancement
    // at 1. Setting it replaces both values. Either call returns false, because the card is not
    // new.
    EXPECT_FALSE(Cache::AddInvenCard(Card(1, {}, 9)));
    EXPECT_EQ(std::tuple(held->sCount, held->bEnhance), std::tuple(4, 1));
    EXPECT_FALSE(Cache::SetInvenCard(Card(1, {}, 9)));
    EXPECT_EQ(std::tuple(held->sCount, held->bEnhance), std::tuple(2, 9));
}

TEST_F(PlayerCache, KeepsExactlyThreeDeckSlots) {
    // A short list is filled up with -1, which means that the card is not in that deck, and a long
    // one is cut after the third slot.
    Cache::SetInvenCard(Card(1, {4}, 2));
    Cache::SetInvenCard(Card(3, {0, 1, -1, 7, 8}, 5));
    EXPECT_THAT(Cache::GetInvenCard(Id(1))->sDeck, ElementsAre(4, -1, -1));
    EXPECT_THAT(Cache::GetInvenCard(Id(3))->sDeck, ElementsAre(0, 1, -1));

    // A deck's power is the sum of its cards' enhancements. Deck 0 has both cards, 2 + 5 = 7, deck
    // 1 has just card 3, giving 5, and deck 2 has none. The numbers 3 and -1 lie outside the decks
    // and must give 0, not read past the slots.
    for (const auto& [deck, power] : {std::pair(0, 7), {1, 5}, {2, 0}, {3, 0}, {-1, 0}}) {
        EXPECT_EQ(Cache::GetDeckPower(deck), power) << deck;
        // Card 3 is in exactly the decks that have power here, 0 and 1, so one condition serves
        // both checks.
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
    // A record with a count of 0 stays in the list but counts as absent, so setting it to 3
    // reports the item as new again.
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
    // With nothing played, stage 11 is added as the one record. After 12 and 11 the sort puts 12
    // last, and 21 is added as the third. When 21 is played too no stage follows, so it stays next
    // and nothing is added.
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
        // The second call must change nothing: in the first case it has to stay at 11, not go on
        // to 12 or add another record.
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
        // Stages 1 and 4 keep ids of their own, and 3 and 2 both get the id 9.
        stage->oiChapterIdx = Id(number == 1 || number == 4 ? number : 9);
        stage->nStage = number;
        Cache::SetInvenStage(stage);
    }
    EXPECT_EQ(Cache::GetInvenStage(Id(9))->nStage, 3);
    Cache::SortInvenStage();
    // The order went from 1, 3, 2, 4 to 1, 2, 3, 4. Length, front and back are the same as before,
    // so a lookup that watched just those for changes would still answer 3.
    EXPECT_EQ(Cache::GetInvenStage(Id(9))->nStage, 2);
}

TEST_F(PlayerCache, OffersNoStageWhoseSheetNamesNoChapter) {
    for (const int orphan : {11, 21}) {
        SCOPED_TRACE(orphan);
        Cache::Clear();
        // Set by hand, so that the 0 expected below cannot be a value left by an earlier test or
        // round.
        Cache::NextChapter = Cache::NextStage = 0;
        // This changes the table row itself, so stage 11 is still without a chapter in the second
        // round. That does no harm, as the search there goes on from stage 12.
        CiContainer<DiStage>::Get(orphan)->parent = nullptr;
        const auto played = New<CChapterInfo>();
        played->oiChapterIdx = Id(1);
        played->nChapter = 1;
        played->nStage = 12;
        // For 21 the player has finished 12, so the search arrives at the orphan. For 11 the list
        // stays empty, and the orphan is the very first candidate.
        if (orphan == 21) Cache::SetInvenStage(played, /*sort=*/true);
        // Must exist before the refresh, whose one error it counts.
        const core::LogCapture log;
        Cache::RefreshNextStage();
        EXPECT_EQ(log.Errors().size(), 1);
        // Without a stage before it nothing is next; otherwise the last one played stays next.
        EXPECT_EQ(Cache::NextStage, orphan == 21 ? 12 : 0);
        EXPECT_EQ(Cache::StageInven.size(), orphan == 21 ? 1u : 0u);
    }
}

TEST_F(PlayerCache, PutsBackWhatAReplyChangedUnlessItIsAppliedWhole) {
    // A reply that is refused, or whose handler throws, leaves every field as it was, and every
    // record that a screen holds; one applied whole keeps all that it changed.
    enum class End { Refused, Throws, Applied };
    for (const End end : {End::Refused, End::Throws, End::Applied}) {
        SCOPED_TRACE(static_cast<int>(end));
        Cache::Clear();
        Cache::SetInvenCard(Card(1, {0, -1, -1}, 1));
        CInvenItemInfo item;
        item.oiItemIdx = Id(1);
        item.nRefID = 7;
        item.nCount = 3;
        Cache::SetInvenItem(item);
        const auto stage = New<CChapterInfo>();
        stage->oiChapterIdx = Id(12);
        stage->nChapter = 1;
        stage->nStage = 12;
        Cache::SetInvenStage(stage, /*sort=*/true);
        Cache::MyNick = "Veteran";
        Cache::MyGold_RP.Set(100);
        Cache::NextStage = 12;
        Cache::UserInfo->ResetItem->nRefAutoGameInitItem = 5;
        // These pointers stand for screens that stay open during the reply. After a refusal the
        // cache must hold the same objects again, not equal copies.
        const auto held_card = Cache::GetInvenCard(Id(1));
        const auto held_item = Cache::GetInvenItem(Id(1));
        const auto held_user = Cache::UserInfo;

        // Touches the cache in each way that has to be undone: a record changed in place, a record
        // added, a list emptied, a plain field set and a whole object replaced.
        const auto handle = [&] {
            EXPECT_FALSE(Cache::AddInvenCard(Card(1, {}, 9)));
            EXPECT_TRUE(Cache::SetInvenCard(Card(3, {0}, 2)));
            // The same item gets another reference id, so after a refusal the lookup by 7 must
            // find it again and the lookup by 8 must not.
            item.nRefID = 8;
            Cache::SetInvenItem(item);
            Cache::GetInvenStage(Id(12))->bDropDayCount = 4;
            // Stage 12 is played, so this adds a record for stage 21, which must be gone after a
            // refusal.
            Cache::RefreshNextStage();
            Cache::ClearItems();
            // The old user object is changed before it is replaced, so putting back the pointer
            // alone would leave a 6 where the 5 was.
            Cache::UserInfo->ResetItem->nRefAutoGameInitItem = 6;
            Cache::UserInfo = New<CUserInfo>();
            Cache::MyNick = "Intruder";
            Cache::MyGold_RP.Set(9);
            // Thrown after the last change, so that there is the most to put back.
            if (end == End::Throws) throw std::runtime_error("a record is missing");
            return end == End::Applied;
        };
        // Stays false when the handler's exception prevents the assignment, so a throw is checked
        // like a refusal.
        bool applied = false;
        try {
            applied = Cache::ApplyWhole(handle);
        } catch (const std::runtime_error&) {
        }

        EXPECT_EQ(applied, end == End::Applied);
        if (applied) {
            EXPECT_EQ(std::tuple(Cache::MyNick, Cache::MyGold_RP.Value()),
                      std::tuple("Intruder", 9));
            EXPECT_EQ(std::tuple(Cache::CardInven.size(), Cache::ItemInven.size()),
                      std::tuple(2, 0));
            // The screen's record shows the sum 2 + 2, so the applied change reached the held
            // object.
            EXPECT_EQ(held_card->sCount, 4);
            EXPECT_EQ(Cache::GetInvenStage(21)->nChapter, 2);
            continue;
        }
        EXPECT_EQ(std::tuple(Cache::MyNick, Cache::MyGold_RP.Value()), std::tuple("Veteran", 100));
        EXPECT_EQ(Cache::UserInfo, held_user);
        EXPECT_EQ(held_user->ResetItem->nRefAutoGameInitItem, 5);
        EXPECT_EQ(Cache::CardInven.size(), 1);
        EXPECT_EQ(Cache::GetInvenCard(Id(1)), held_card);
        EXPECT_EQ(std::tuple(held_card->sCount, held_card->bEnhance), std::tuple(2, 1));
        EXPECT_FALSE(Cache::HasCard(3));
        // Card 3 was added and taken away again, so it must be back in the list of cards yet to
        // get.
        ASSERT_EQ(Cache::YetList.value().size(), 1);
        EXPECT_EQ(Cache::YetList->front()->refID, 3);
        EXPECT_EQ(Cache::ItemInven.size(), 1);
        EXPECT_EQ(Cache::GetInvenItem(Id(1)), held_item);
        EXPECT_EQ(std::tuple(Cache::GetInvenItemCount(7), Cache::GetInvenItemCount(8)),
                  std::tuple(3, 0));
        EXPECT_EQ(Cache::StageInven.size(), 1);
        EXPECT_EQ(Cache::GetInvenStage(21), nullptr);
        EXPECT_EQ(std::tuple(stage->bDropDayCount, Cache::NextStage), std::tuple(0, 12));
    }
}

/// The cards, items and stages as the screens see them: each list's records, with their values.
std::vector<std::string> Contents() {
    std::vector<std::string> rows;
    const auto add = [&](const void* record, const auto&... values) {
        std::ostringstream row;
        // The address comes first in the row, so a record that was swapped for an equal copy shows
        // up as a difference.
        row << record;
        ((row << ' ' << values), ...);
        rows.push_back(row.str());
    };
    for (const auto& card : Cache::CardInven) {
        // The plus signs turn byte-sized values into ints, which print as numbers and not as
        // characters. The size of the deck is printed as well, to show a fourth slot that the
        // three values would miss.
        add(card.get(), card->oiCardIdx.ToString(), card->nRefID, +card->bEnhance, card->sCount,
            card->sDeck.Get(0), card->sDeck.Get(1), card->sDeck.Get(2), card->sDeck.size());
    }
    for (const auto& item : Cache::ItemInven)
        add(item.get(), item->oiItemIdx.ToString(), item->nRefID, item->nCount);
    for (const auto& stage : Cache::StageInven) {
        add(stage.get(), stage->oiChapterIdx.ToString(), stage->nChapter, stage->nStage,
            +stage->bStarScore, +stage->bDropDayCount);
    }
    return rows;
}

/// Each lookup by id gives the first record of the list that has it, as a walk of the list would.
void ExpectLookupsToWalk(int round) {
    const auto first = [](const auto& list, const auto& matches) {
        const auto found =
            std::ranges::find_if(list, [&](const auto& record) { return matches(*record); });
        // A null result stands for no match, which is how the cache's own lookups are expected to
        // report it.
        return found == list.end() ? nullptr : *found;
    };
    for (uint8_t number = 0; number < 8; ++number) {
        // Number 0 asks for the empty id, which stage records without an id carry.
        const ObjectId id = number ? Id(number) : ObjectId();
        EXPECT_EQ(Cache::GetInvenCard(id),
                  first(Cache::CardInven, [&](const auto& card) { return card.oiCardIdx == id; }))
            << round;
        EXPECT_EQ(Cache::GetInvenItem(id),
                  first(Cache::ItemInven, [&](const auto& item) { return item.oiItemIdx == id; }))
            << round;
        EXPECT_EQ(
            Cache::GetInvenStage(id),
            first(Cache::StageInven, [&](const auto& stage) { return stage.oiChapterIdx == id; }))
            << round;
    }
    // Covers the reference ids 0 to 4 that the random changes hand out.
    for (int ref_id = 0; ref_id < 5; ++ref_id) {
        const auto card =
            first(Cache::CardInven, [&](const auto& c) { return c.nRefID == ref_id; });
        const auto item =
            first(Cache::ItemInven, [&](const auto& i) { return i.nRefID == ref_id; });
        EXPECT_EQ(Cache::HasCard(ref_id), card != nullptr) << round;
        // Several items can share a reference id, and the count expected is that of the first one
        // in the list, not their sum.
        EXPECT_EQ(Cache::GetInvenItemCount(ref_id), item ? item->nCount : 0) << round;
    }
    // The random stages are numbered 5 + 0 to 5 + 19, so 5 to 24 covers them.
    for (int number = 5; number < 25; ++number) {
        EXPECT_EQ(
            Cache::GetInvenStage(number),
            first(Cache::StageInven, [&](const auto& stage) { return stage.nStage == number; }))
            << round;
    }
}

TEST_F(PlayerCache, PutsBackTheRecordsAndTheirLookupsWhateverARefusedReplyDid) {
    // Replies of random changes, on few ids so that they meet, some of them inside others: one
    // that is refused leaves the lists as they were, and after any of them each lookup finds what
    // a walk of the list finds.
    std::mt19937 random(7);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const auto id = [&] { return Id(static_cast<uint8_t>(pick(8))); };
    // A std::function, because the lambda calls itself for a reply inside a reply; the depth keeps
    // that from going on without end.
    std::function<void(int)> change = [&](int depth) {
        for (int step = pick(12); step > 0; --step) {
            switch (pick(19)) {
                case 0:
                case 1: {
                    // The first slot is -1, 0 or 1, and the missing two are left for the cache to
                    // fill. The id and the reference id are then drawn separately, so different
                    // cards can share a reference id, and a known card can change its own.
                    auto card = Card(1, {static_cast<int16_t>(pick(3) - 1)}, pick(3));
                    card.oiCardIdx = id();
                    card.nRefID = pick(5);
                    pick(2) ? Cache::SetInvenCard(card) : Cache::AddInvenCard(card);
                    break;
                }
                case 2:
                case 3: {
                    CInvenItemInfo item;
                    item.oiItemIdx = id();
                    item.nRefID = pick(5);
                    item.nCount = pick(4);
                    pick(2) ? Cache::SetInvenItem(item) : Cache::AddInvenItem(item);
                    break;
                }
                case 4:
                case 5: {
                    const auto stage = New<CChapterInfo>();
                    // One time in five the record keeps the empty id, so several stages without an
                    // id can meet in the list.
                    if (const int number = pick(5)) stage->oiChapterIdx = Id(number);
                    stage->nStage = 5 + pick(20);
                    stage->nChapter = stage->nStage / 10;
                    stage->bStarScore = pick(4);
                    // Without the sort the list can stay out of order, which moves the first match
                    // for a shared id or number.
                    Cache::SetInvenStage(stage, pick(2));
                    break;
                }
                case 6: Cache::SortInvenStage(); break;
                case 7: Cache::RefreshNextStage(); break;
                case 8: Cache::ClearCards(); break;
                case 9: Cache::ClearItems(); break;
                case 10: Cache::ClearStages(); break;
                case 11:
                    // Writes straight into the record, past the cache's own functions, and such a
                    // change must be undone as well. The lookup gives null when the id is not in
                    // the list.
                    if (const auto card = Cache::GetInvenCard(id())) card->sCount = pick(100);
                    break;
                case 12:
                    if (const auto item = Cache::GetInvenItem(id())) item->nCount = pick(50);
                    break;
                case 13:
                    if (const auto stage = Cache::GetInvenStage(5 + pick(20)))
                        stage->bStarScore = pick(4);
                    break;
                case 14:
                    // Stage numbers run from 5 to 24, so their chapters are 0, 1 and 2.
                    for (const auto& stage : Cache::GetInvenStages(pick(3)))
                        stage->bDropDayCount = pick(9);
                    break;
                // Lookups between the changes build the indices again.
                case 15: Cache::HasCard(pick(5)); break;
                case 16: Cache::GetInvenItemCount(pick(5)); break;
                case 17: Cache::GetInvenStage(id()); break;
                case 18:
                    // Nested replies go down to depth 2, where this step does nothing.
                    if (depth < 2) {
                        // Drawn apart from the outer result, so an inner reply can be applied
                        // inside an outer one that is refused. Its changes must then go too, as
                        // the round compares against the state before the outer reply.
                        const bool applied = pick(2);
                        Cache::ApplyWhole([&] {
                            change(depth + 1);
                            return applied;
                        });
                    }
                    break;
            }
        }
    };
    // Stops at the first failing round, since the rounds after it would build on a cache that is
    // already wrong.
    for (int round = 0; round < 2000 && !HasFailure(); ++round) {
        // The lists carry over from round to round and start empty every 50, so both small and
        // grown lists are met.
        if (round % 50 == 0) Cache::Clear();
        const auto before = Contents();
        const bool applied = pick(2);
        Cache::ApplyWhole([&] {
            change(0);
            return applied;
        });
        // An applied reply may leave any contents, so for those rounds the lookups alone are
        // checked.
        if (!applied) {
            EXPECT_EQ(Contents(), before) << round;
        }
        ExpectLookupsToWalk(round);
    }
}

}  // namespace
