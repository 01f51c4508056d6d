// The lower half of the deck editor: filling, filtering, sorting and scrolling its cards.
#include <compare>
#include <tuple>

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
int Direction(QD::SortMethod order) {
    return order == Grade_Descending || order == Enhance_Descending ? -1 : 1;
}

/// Smaller keys come first, and a cell without a card before all others.
template <typename Cell>
int CompareCells(engine::Object& lhs, engine::Object& rhs, const auto& key_of) {
    const auto key = [&](engine::Object& object) {
        const Cell& cell = *object.Get<Cell>();
        return cell.LocalData ? std::optional(key_of(cell)) : std::nullopt;
    };
    const auto order = key(lhs) <=> key(rhs);
    return (order > 0) - (order < 0);
}

}  // namespace

void LH_Deck::InitCardList() {
    gd_Have->compare = std::bind_front(&LH_Deck::func_CardSorting, this);
    gd_Yet->compare = std::bind_front(&LH_Deck::func_YetCardSorting, this);
    lb_CurrentSort->SetTextId(kTextHighGrade);
}

void LH_Deck::Refresh() {
    const auto draw = [](auto& cell, const auto& card) { cell.SetData(card); };
    FillList(haveList, NiStub_G2C::CardInven, gd_Have->object(), draw, it_CardH.get());
    FillList(yetList, NiStub_G2C::YetList.value_or(std::vector<std::shared_ptr<DiCard>>()),
             gd_Yet->object(), draw, it_CardY.get());
}

void LH_Deck::SetCurrentTab(int tab, bool refreshToggles) {
    if (tab == CurrentCardTab) return;
    CurrentCardTab = tab;
    SetCurrentCard(nullptr);
    if (refreshToggles) cardTgs.at(tab)->Toggle();
    const auto filter = [tab](IH_CardBase_Barrack& cell) {
        cell.object().SetActive(cell.LocalData && (tab == kAllCards || IsSkill(*cell.LocalData) ==
                                                                           (tab == kSkillCards)));
    };
    for (const auto& cell : haveList) filter(*cell);
    for (const auto& cell : yetList) filter(*cell);
    LayOutCards();
    sv_Cards->ResetPosition();
}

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

int LH_Deck::func_CardSorting(engine::Object& lhs, engine::Object& rhs) const {
    const int direction = Direction(SortOrder);
    return CompareCells<IH_CardH>(lhs, rhs, [&](const IH_CardH& cell) {
        const int rank = IsByGrade(SortOrder) ? cell.LocalData->grade : cell.NetData->bEnhance;
        return std::tuple(cell.IsInMainDeck(), direction * rank, IsSkill(*cell.LocalData),
                          direction * cell.UseCost);
    });
}

int LH_Deck::func_YetCardSorting(engine::Object& lhs, engine::Object& rhs) const {
    if (!IsByGrade(SortOrder)) return 0;
    const int direction = Direction(SortOrder);
    return CompareCells<IH_CardY>(lhs, rhs, [&](const IH_CardY& cell) {
        const DiCard& card = *cell.LocalData;
        return std::tuple(direction * card.grade, IsSkill(card), direction * card.useCost);
    });
}

void LH_Deck::ScrollToInvenCard(engine::Ref<IH_CardBase_Barrack> card) {
    if (dynamic_cast<const IH_CardH*>(card.get()))
        ScrollNear(*sv_Cards, card->object(), kFarthestBelow, kFarthestAbove);
}
