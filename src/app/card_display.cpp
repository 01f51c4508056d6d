/*
 * Picks what a card view shows: frame sprites from the card's type, star sprites from its
 * enhancement level, and the cost that CiCalculator gives. The functions keep no state of their
 * own, and a null card or grid yields a default, 0 or no action.
 */
#include "app/card_display.h"

#include "data/client/calculator.h"
#include "data/client/card_records.h"
#include "toolkit/layout/grid.h"
#include "toolkit/widgets/sprite.h"

using Protocol::CGamePacket::CInvenCardInfo;

namespace QD::CONST {
namespace {

constexpr int kStarsInRow = 5;

struct Frames {
    std::string_view lobby, battle;
};

Frames FramesOf(const DiCard* card) {
    using Type = CiContainerElement::Type;
    if (!card) return {CardType_Default, CardType_Default};
    if (card->type == Type::Skill) return {CardType_Skill, CardType_Skill_Battle};

    const auto* unit = dynamic_cast<const DiUnit*>(card);
    const UnitType kind = unit ? unit->unitType : UnitType::None;
    if (card->type == Type::Queen || kind == UnitType::Queen || kind == UnitType::Tower) {
        return {CardType_Structure, CardType_Structure_Battle};
    }
    if (kind == UnitType::Unit) return {CardType_Unit, CardType_Unit_Battle};
    // Any other card has a lobby frame but an empty battle name, unlike a null card, which gets
    // the default for both.
    return {CardType_Default, ""};
}

}  // namespace

std::string_view GetSpriteNameByCardType(const DiCard* card) { return FramesOf(card).lobby; }
std::string_view GetSpriteNameByCardType_Battle(const DiCard* card) {
    return FramesOf(card).battle;
}

std::optional<std::string_view> GetSpriteNameByEnhance_Battle(int index, uint8_t enhance) {
    // Level 3 lights stars 0 to 2 with the first sprite and hides the rest. Level 7 gives stars 0
    // and 1 the second sprite (7 - 5 = 2) and the others the first. At level 10 all five have the
    // second.
    if (enhance > 2 * kStarsInRow || index < enhance - kStarsInRow) return EnhanceStar_2_Battle;
    if (enhance > kStarsInRow || index < enhance) return EnhanceStar_1_Battle;
    return std::nullopt;
}

void SetEnhanceStar_Battle(const toolkit::Grid* grid, uint8_t enhance) {
    if (!grid) return;
    for (engine::Object* star : grid->object().Children()) {
        const auto name = GetSpriteNameByEnhance_Battle(star->SiblingIndex(), enhance);
        if (auto* sprite = star->Get<toolkit::Sprite>(); sprite && name) sprite->SetName(*name);
        star->SetActive(name.has_value());
    }
}

int GetEnhancedCost(const CInvenCardInfo* netCard) {
    return netCard ? GetEnhancedCost(CiContainer<DiCard>::Get(netCard->nRefID).get(), netCard) : 0;
}

int GetEnhancedCost(const DiCard* localCard, const CInvenCardInfo* netCard) {
    return localCard && netCard ? CiCalculator::GetCost(*localCard, netCard->bEnhance) : 0;
}

bool IsEquipped(int deckIndex, const CInvenCardInfo& card) {
    // An entry of 0 counts as equipped; only a negative one means that the card is not in that
    // deck.
    return core::HasIndex(card.sDeck, deckIndex) && card.sDeck[deckIndex] >= 0;
}

}  // namespace QD::CONST
