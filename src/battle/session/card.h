// A card of a player's deck in battle, with its cost and cooldown after enhancement.
#pragma once

#include "battle/types.h"
#include "data/card/card_rows.h"
#include "data/progression/enhance_table.h"
#include "net/common/timer.h"

namespace PVPServer {

class CCard {
public:
    void GameStart();

    int16_t GetAllCost() const { return static_cast<int16_t>(m_sUseCost + m_sUseCostAdd); }
    /// An energy price less the enhancement's discount, rounded towards zero.
    int16_t Discounted(int16_t price) const;

    /// Whether it may be played now. The timer runs from the start of the match and never
    /// restarts: the wait between two plays is the client's business.
    bool IsUseCooldown() const { return m_TimerUseCooldown.EnableTimeOnlyCheck(); }
    /// After each successful play.
    void UseCooldown();

    CARD_TYPE Type() const { return m_refCard ? m_refCard->m_CardType : CARD_TYPE::NONE; }
    // Each is null for a card of another kind.
    std::shared_ptr<CRefUnit> UnitRow() const { return RowAs<CRefUnit>(CARD_TYPE::UNIT); }
    std::shared_ptr<CRefQueen> QueenRow() const { return RowAs<CRefQueen>(CARD_TYPE::QUEEN); }
    std::shared_ptr<CRefSkill> SkillRow() const { return RowAs<CRefSkill>(CARD_TYPE::SKILL); }

    ObjectId m_lCardIdx;
    int8_t m_sDeck = -1;
    int8_t m_bSlot = -1;
    std::shared_ptr<CRefCard> m_refCard;
    /// Never null; a level that the table lacks gives no discounts.
    std::shared_ptr<CRefEnhance> m_RefEnhance = std::make_shared<CRefEnhance>();
    int16_t m_sUseCost = 0;
    /// What earlier plays of a skill have added to its cost.
    int16_t m_sUseCostAdd = 0;
    /// Seconds.
    float m_fRetUseCooldown = 0;

private:
    template <typename Row>
    std::shared_ptr<Row> RowAs(CARD_TYPE type) const {
        return Type() == type ? std::static_pointer_cast<Row>(m_refCard) : nullptr;
    }
    bool IsPlayable() const { return Type() != CARD_TYPE::NONE && Type() != CARD_TYPE::ABILITY; }

    CommonSvr::CTimer m_TimerUseCooldown;
    /// The timer still holds the activation time.
    bool m_bIniCooldown = true;
};

}  // namespace PVPServer
