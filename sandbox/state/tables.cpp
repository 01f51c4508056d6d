/*
 * Wraps the reference tables in lookups that throw a refusal when a row is missing, so callers can
 * use the returned reference without a null check. Other functions gather the ids or stages that
 * pass a filter. The random picks draw from such a list, built anew for each call, so taking
 * entries out of it leaves the tables as they were.
 */
#include "sandbox/state/tables.h"

#include "core/random.h"
#include "net/packet/serialize.h"

namespace sandbox {
namespace {

constexpr size_t kUnitsInRandomDeck = 8;

// Takes a random entry out, so later calls on the same pool cannot draw it again. Swapping it with
// the last entry makes removal cheap but changes the order: taking 20 from 10, 20, 30, 40 leaves
// 10, 40, 30. An empty pool is refused before an index is drawn.
template <typename T>
T TakeAny(std::vector<T>& pool) {
    Require(!pool.empty(), ErrorNum::NOT_YET_AVAILABLE);
    std::swap(pool[core::Random::Shared().Next(core::Count(pool))], pool.back());
    const T taken = pool.back();
    pool.pop_back();
    return taken;
}

std::vector<int> AvailableIn(const auto& rows) {
    std::vector<int> ids;
    for (const auto& [id, row] : rows) {
        if (row->m_sAvailability != 0) ids.push_back(id);
    }
    return ids;
}

std::vector<StagePlace> StagesWhere(const auto& is_wanted) {
    std::vector<StagePlace> places;
    for (const auto& [chapter, row] : Table<CTablePVEChapter>().dicChapter()) {
        for (const int stage : row->m_refStageS->m_dicStage.Keys())
            places.push_back({chapter, stage});
    }
    std::erase_if(places, std::not_fn(is_wanted));
    return places;
}

}  // namespace

const CRefCard& CardRow(int id) {
    return Required(Table<CTableCard>().GetRefCard(id), ErrorNum::NOT_EXIST_CARD);
}

int GradeOf(int card_id) {
    return Required(Table<CTableEnhance>().GetRefCard(card_id, ToInt(ENHANCE_GRADE::MIN)),
                    ErrorNum::INVALID_GRADE)
        .m_sGrade;
}

const CRefQueen& DefaultQueen() {
    return Required(Table<CTableQueen>().m_refDefaultQueen, ErrorNum::NOT_EXIST_CARD);
}

const CRefEnhanceCost& NextEnhancementCost(const CInvenCardInfo& card) {
    // A card at enhancement 3 asks for the row of 4. Without a row for the next step the card is
    // refused, which is how the top is noticed.
    return Required(
        Table<CTableEnhanceCost>().GetRefEnhanceCost(GradeOf(card.nRefID), card.bEnhance + 1),
        ErrorNum::INVALID_ENHANCE_INFO);
}

std::vector<int> CollectableCards() {
    std::vector<int> ids = AvailableIn(Table<CTableUnit>().dicUnit());
    std::ranges::copy(AvailableIn(Table<CTableQueen>().dicQueen()), back_inserter(ids));
    std::ranges::copy(AvailableIn(Table<CTableSkill>().dicSkill()), back_inserter(ids));
    return ids;
}

std::vector<int> RandomDeck() {
    std::vector<int> units = AvailableIn(Table<CTableUnit>().dicUnit());
    std::vector<int> skills = AvailableIn(Table<CTableSkill>().dicSkill());
    std::vector<int> deck;
    // The first 8 cards are units and the rest skills: with 7 dealt the next is a unit, with 8 a
    // skill. If either kind runs out, `TakeAny` refuses.
    while (deck.size() < Const::SlotCountMax)
        deck.push_back(TakeAny(deck.size() < kUnitsInRandomDeck ? units : skills));
    return deck;
}

const CRefStage& StageRow(StagePlace place) {
    return Required(Table<CTablePVEChapter>().FindStage(place.chapter, place.stage),
                    ErrorNum::INVALID_STAGE);
}

std::vector<StagePlace> CampaignStages() {
    return StagesWhere([](StagePlace place) { return place.chapter >= kFirstChapter; });
}

StagePlace RandomArena() {
    std::vector<StagePlace> arenas = StagesWhere([](StagePlace place) {
        return place.chapter < kFirstChapter && place.stage > DS::TUTO_PVP_STAGE_02;
    });
    return TakeAny(arenas);
}

const CRefItem_Item& ItemRow(int id) {
    return Required(Table<CTableItem_Item>().Find(id), ErrorNum::NOT_EXIST_ITEM);
}

const CRefItem_Reset& ResetRow(ITEM_PRODUCT_TYPE type) {
    for (const auto& [id, row] : Table<CTableItem_Reset>().dicItemReset()) {
        if (row->m_Type == type) return *row;
    }
    throw Refusal(ErrorNum::NOT_EXIST_ITEM);
}

std::vector<std::shared_ptr<CRefItem_Shop>> ShopRows() {
    return Table<CTableItem_Shop>().dicItemShop().Values();
}

const CRefItem_Shop& ShopRow(int id) {
    return Required(Table<CTableItem_Shop>().Find(id), ErrorNum::NOT_EXIST_ITEM);
}

const CRefItem_Shop& ShopRow(SHOP_ITEM_TYPE type) {
    for (const auto& row : ShopRows()) {
        if (row->m_Type == type) return *row;
    }
    throw Refusal(ErrorNum::NOT_EXIST_ITEM);
}

// Writes the row number at the start of the id, where `RowOfId` reads it back, so both must use
// the same offset.
ObjectId IdOfRow(int row_id) {
    ObjectId id;
    NetObjSerialize::IntToByteArr(row_id, id.bytes, 0);
    return id;
}

// Checks nothing: an id that `IdOfRow` did not make also gives a number, so the result still needs
// a lookup that refuses unknown rows.
int RowOfId(ObjectId id) { return NetObjSerialize::ByteArrToInt(id.bytes, 0); }

}  // namespace sandbox
