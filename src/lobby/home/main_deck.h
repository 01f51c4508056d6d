// Fills a wheel of cards with the player's main deck.
#pragma once

#include "core/log.h"
#include "handlers/game_handlers.h"
#include "list_items/cards/wheel_card.h"
#include "ui/widgets/wheel.h"

/// Cell n shows the card in slot n, and the wheel turns back to the first card.
inline void ShowMainDeck(NU_ScrollView& wheel, const std::vector<engine::Ref<IH_CardM>>& cells) {
    for (const auto& cell : cells) cell->Clear();
    for (const auto& card : NiStub_G2C::CardInven) {
        const int slot = card->sDeck.Get(NiStub_G2C::UserInfo->sMainDeck, NiStub_G2C::kNotInDeck);
        if (core::HasIndex(cells, slot)) {
            cells[slot]->SetData(card);
        } else if (slot >= 0) {
            core::LogWarning("Card {} lies in slot {}, which no deck has", card->nRefID, slot);
        }
    }
    wheel.ResetPosition(true);
}
