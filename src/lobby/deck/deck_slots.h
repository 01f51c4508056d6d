// Shows one of the player's decks in a row of cells.
#pragma once

#include "core/log.h"
#include "handlers/game_handlers.h"

/// Cell n shows the card in slot n, and the others are cleared.
void ShowDeck(int deck, const auto& cells) {
    for (const auto& cell : cells) cell->Clear();
    for (const auto& card : NiStub_G2C::CardInven) {
        const int slot = card->sDeck.Get(deck, NiStub_G2C::kNotInDeck);
        if (core::HasIndex(cells, slot)) {
            cells[slot]->SetData(card);
        } else if (slot >= 0) {
            core::LogWarning("Card {} lies in slot {}, which no deck has", card->nRefID, slot);
        }
    }
}
