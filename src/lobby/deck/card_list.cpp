// The lower half of the deck editor: filling, filtering, sorting and scrolling its cards.
#include <compare>
#include <tuple>
#include <vector>

#include "data/client/card_records.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/collection_cell.h"
#include "list_items/cards/unowned_cell.h"
#include "lobby/deck/deck_editor.h"
#include "toolkit/toolkit.h"
#include "ui/list_fill.h"
#include "ui/scroll_near.h"
#include "ui/widgets/toggles.h"

namespace {

using enum QD::SortMethod;

constexpr int kTextHighGrade = 200091, kTextLowGrade = 200092;
constexpr int kTextHighLevel = 200093, kTextLowLevel = 200094;
// How far from the middle of the view a selected card may stay.
constexpr float kFarthestBelow = 180, kFarthestAbove = 280;

bool IsSkill(const DiCard& card) { return card.type == CiContainerElement::Type::Skill; }
bool IsByGrade(QD::SortMethod order) {
    return order == Grade_Descending || order == Grade_Ascending;
}
// The grids sort upwards, so a descending order negates the value: grades 4 and 2 become -4 and
// -2, and 4 comes first.
int Direction(QD::SortMethod order) {
    return order == Grade_Descending || order == Enhance_Descending ? -1 : 1;
}

/// Smaller keys come first, and a cell without a card before all others. A grid of a veteran's
/// cards makes each cell's key once a layout, not at every comparison of its sort.
template <typename Cell>
std::vector<int> KeyOf(engine::Object& object, const auto& key_of) {
    // The object must carry a Cell, as the result of Get is dereferenced unchecked. The leading 0
    // or 1 alone decides between a blank cell and a filled one.
    const Cell& cell = *object.Get<Cell>();
    if (!cell.LocalData) return {0};
    std::vector<int> key{1};
    std::apply([&](auto... parts) { (key.push_back(parts), ...); }, key_of(cell));
    return key;
}

// Vectors compare element by element, so an earlier part of the key outweighs all later ones. The
// result is reduced to -1, 0 or 1.
int Compare(const std::vector<int>& lhs, const std::vector<int>& rhs) {
    const auto order = lhs <=> rhs;
    return (order > 0) - (order < 0);
}

}  // namespace

// The grids get functions, not finished keys. These read SortOrder when they are called, so a new
// order needs only a new layout.
void LH_Deck::InitCardList() {
    gd_Have->sort_key = std::bind_front(&LH_Deck::CardKey, this);
    gd_Yet->sort_key = std::bind_front(&LH_Deck::YetCardKey, this);
    lb_CurrentSort->SetTextId(kTextHighGrade);
}

void LH_Deck::Refresh() {
    const auto draw = [](auto& cell, const auto& card) { cell.SetData(card); };
    FillList(haveList, NiStub_G2C::CardInven, gd_Have->object(), draw, it_CardH.get());
    // An unset YetList is treated as an empty one.
    FillList(yetList, NiStub_G2C::YetList.value_or(std::vector<std::shared_ptr<DiCard>>()),
             gd_Yet->object(), draw, it_CardY.get());
}

void LH_Deck::SetCurrentTab(int tab, bool refreshToggles) {
    // Choosing the current tab again does nothing, so the filter is not reapplied to cells that
    // were refilled meanwhile.
    if (tab == CurrentCardTab) return;
    // The tab is stored before the toggle is switched; should that lead back here with the same
    // tab, the check above ends the call.
    CurrentCardTab = tab;
    SetCurrentCard(nullptr);
    if (refreshToggles) cardTgs.at(tab)->Toggle();
    // Cells without a record are hidden on every tab. Outside the tab for all cards, a cell stays
    // when being a skill matches being on the skill tab: a unit gives false == true on the skill
    // tab and is hidden, but false == false on the other and is shown.
    const auto filter = [tab](IH_CardBase_Barrack& cell) {
        cell.object().SetActive(cell.LocalData && (tab == kAllCards || IsSkill(*cell.LocalData) ==
                                                                           (tab == kSkillCards)));
    };
    for (const auto& cell : haveList) filter(*cell);
    for (const auto& cell : yetList) filter(*cell);
    LayOutCards();
    sv_Cards->ResetPosition();
}

// The two grids go first, so that ta_Cards arranges them from their finished layout.
void LH_Deck::LayOutCards() {
    gd_Have->Reposition();
    gd_Yet->Reposition();
    ta_Cards->Reposition();
}

void LH_Deck::SortNow(QD::SortMethod method) {
    SortOrder = method;
    LayOutCards();
}

void LH_Deck::ChooseOrder(QD::SortMethod method, int text_id) {
    lb_CurrentSort->SetTextId(text_id);
    SortNow(method);
    dg_Sort->SetActive(false);
}

void LH_Deck::OnTap_GradeH() { ChooseOrder(Grade_Descending, kTextHighGrade); }
void LH_Deck::OnTap_GradeL() { ChooseOrder(Grade_Ascending, kTextLowGrade); }
void LH_Deck::OnTap_EnhanceH() { ChooseOrder(Enhance_Descending, kTextHighLevel); }
void LH_Deck::OnTap_EnhanceL() { ChooseOrder(Enhance_Ascending, kTextLowLevel); }

// Cards of the main deck come last, as 0 sorts before 1. Then follow grade or level, skills after
// the rest, and cost in the same direction as the rank. By descending grade, a unit of grade 3 and
// cost 4 outside the deck has the key 1, 0, -3, 0, -4; inside it, 1, 1, -3, 0, -4.
std::vector<int> LH_Deck::CardKey(engine::Object& cell) const {
    const int direction = Direction(SortOrder);
    return KeyOf<IH_CardH>(cell, [&](const IH_CardH& card) {
        const int rank = IsByGrade(SortOrder) ? card.LocalData->grade : card.NetData->bEnhance;
        return std::tuple<int, int, int, int>(card.IsInMainDeck(), direction * rank,
                                              IsSkill(*card.LocalData), direction * card.UseCost);
    });
}

std::vector<int> LH_Deck::YetCardKey(engine::Object& cell) const {
    // Cards not owned have no level to sort by, so all get the same empty key and compare as
    // equal.
    if (!IsByGrade(SortOrder)) return {};
    const int direction = Direction(SortOrder);
    return KeyOf<IH_CardY>(cell, [&](const IH_CardY& card) {
        const DiCard& record = *card.LocalData;
        return std::tuple<int, int, int>(direction * record.grade, IsSkill(record),
                                         direction * record.useCost);
    });
}

// Compares one pair by the same keys as the grid, so both agree on the order.
int LH_Deck::func_CardSorting(engine::Object& lhs, engine::Object& rhs) const {
    return Compare(CardKey(lhs), CardKey(rhs));
}

int LH_Deck::func_YetCardSorting(engine::Object& lhs, engine::Object& rhs) const {
    return Compare(YetCardKey(lhs), YetCardKey(rhs));
}

void LH_Deck::ScrollToInvenCard(engine::Ref<IH_CardBase_Barrack> card) {
    // The cast yields null for a card not owned, and for a null reference too; in both cases the
    // list stays where it is.
    if (dynamic_cast<const IH_CardH*>(card.get()))
        ScrollNear(*sv_Cards, card->object(), kFarthestBelow, kFarthestAbove);
}
