// What enhancement does to a card's cost and cooldown, and what it costs, as the client shows it.
#pragma once

#include "data/client/card_records.h"

/// Without a cost row for the card's grade and that level, the plain values hold.
class CiCalculator {
public:
    /// Rounded, half to even; the battle itself truncates.
    static int GetCost(const DiCard& localData, int enhance);
    /// What a battle charges for it, truncated as the battle server does.
    static int GetBattleCost(const DiCard& localData, int enhance);
    static float GetCool(const DiCard& localData, int enhance);
    /// The delay before the card can first be played. Throws `core::ParseError` if it is no number.
    static float GetActiveCool(const DiCard& localData, int enhance);

    /// What it takes to reach that level; -1 without a cost row.
    static int GetNeedCount(const DiCard& localData, int enhance);
    static int GetNeedGold(const DiCard& localData, int enhance);

    /// Lowers the record's own cost and cooldown, so give it a fresh clone.
    static void Enchant(uint8_t enchant, DiCard& card);

    static int GetLeague(int) { return 1; }

private:
    static void enchant_normal(uint8_t enchant, DiCard& card);
};
