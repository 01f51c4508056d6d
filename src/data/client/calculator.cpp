/*
 * Finds the enhancement row for a card's grade and level and works out from it the lowered cost
 * and times, or the cards and gold that the level takes. The getters share one lookup and leave
 * the card alone; only `Enchant` writes results back into it.
 */
#include "data/client/calculator.h"

#include "data/progression/enhance_table.h"

namespace {

constexpr int kNoSuchLevel = -1;

auto CostRow(const DiCard& card, int enhance) {
    return CSingleton<PVPServer::CTableEnhanceCost>::Instance().GetRefEnhanceCost(
        card.grade, static_cast<int16_t>(enhance));
}

/// The order of the operations decides which way a half is rounded.
float Reduced(float value, float percent) { return value * (percent * -0.01f + 1); }

// The cooldown and the opening delay share this one reduction rate.
float ReducedTime(float seconds, const DiCard& card, int enhance) {
    const auto row = CostRow(card, enhance);
    return row ? Reduced(seconds, row->m_fReduceCoolTime) : seconds;
}

}  // namespace

// A cost of 30 lowered by 8 percent is 27.6 and becomes 28, where truncation would give 27.
int CiCalculator::GetCost(const DiCard& localData, int enhance) {
    const auto row = CostRow(localData, enhance);
    return row ? core::RoundToInt(Reduced(localData.useCost, row->m_fEffectEnergyRate))
               : localData.useCost;
}

int CiCalculator::GetBattleCost(const DiCard& localData, int enhance) {
    const auto row = CostRow(localData, enhance);
    return row ? row->GetCalcCost(localData.useCost) : localData.useCost;
}

float CiCalculator::GetCool(const DiCard& localData, int enhance) {
    return ReducedTime(localData.useCooldown, localData, enhance);
}

float CiCalculator::GetActiveCool(const DiCard& localData, int enhance) {
    // The value is parsed only for this type, so with another type its text need not be a number.
    if (localData.activeType != QD::CardActiveType::Time) return 0;
    return ReducedTime(core::Parse<float>(localData.activeValue), localData, enhance);
}

int CiCalculator::GetNeedCount(const DiCard& localData, int enhance) {
    const auto row = CostRow(localData, enhance);
    // -1 keeps a missing level apart from a row that asks for 0.
    return row ? row->m_sNeedCardCount : kNoSuchLevel;
}

int CiCalculator::GetNeedGold(const DiCard& localData, int enhance) {
    const auto row = CostRow(localData, enhance);
    return row ? row->m_nNeedGold : kNoSuchLevel;
}

// Records of other types, and cards with a nonzero `enchantType`, are left unchanged.
void CiCalculator::Enchant(uint8_t enchant, DiCard& card) {
    using enum CiContainerElement::Type;
    const bool is_card = card.type == Unit || card.type == Queen || card.type == Skill;
    if (is_card && card.enchantType == 0) enchant_normal(enchant, card);
}

// Nothing marks the card as done, so a second call lowers it again: 10 seconds at 20 percent
// become 8, then 6.4. The opening delay is not changed here.
void CiCalculator::enchant_normal(uint8_t enchant, DiCard& card) {
    card.useCost = static_cast<int16_t>(GetCost(card, enchant));
    card.useCooldown = GetCool(card, enchant);
}
