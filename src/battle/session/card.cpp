/*
 * Sets a card's cost and timer at the start of the match, and swaps the timer's wait after the
 * first play.
 */
#include "battle/session/card.h"

#include <utility>

namespace PVPServer {
namespace {

uint32_t Milliseconds(float seconds) { return core::Truncate<uint32_t>(seconds * 1000); }

}  // namespace

void CCard::GameStart() {
    m_bIniCooldown = true;
    if (!IsPlayable()) return;
    // IsPlayable has ruled out a missing row and abilities, which the cast relies on.
    const auto& row = static_cast<const PlayableCardRow&>(*m_refCard);
    const CRefEnhanceCost& savings = *m_RefEnhance->m_refEnhanceCost;
    if (row.m_ActiveType == CARD_ACTIVETYPE::TIME) {
        m_TimerUseCooldown.Init(Milliseconds(savings.GetCalcCoolDown(row.m_fActiveValue)));
    }
    m_sUseCost = Discounted(row.m_sUseCost);
    m_fRetUseCooldown = savings.GetCalcCoolDown(row.m_fUseCooldown);
}

int16_t CCard::Discounted(int16_t price) const {
    return m_RefEnhance->m_refEnhanceCost->GetCalcCost(price);
}

void CCard::UseCooldown() {
    // The exchange clears the flag, so only the first play replaces the activation time with the
    // cooldown; later plays leave the timer alone.
    if (std::exchange(m_bIniCooldown, false) && IsPlayable())
        m_TimerUseCooldown.SetTimeVal(Milliseconds(m_fRetUseCooldown));
}

}  // namespace PVPServer
