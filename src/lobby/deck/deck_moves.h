// The rules by which the deck editors move cards into and within the main deck.
#pragma once

#include "core/log.h"
#include "data/client/card_records.h"
#include "handlers/game_handlers.h"
#include "lobby/deck/deck_editor.h"
#include "ui/list_fill.h"

/// A view of the main deck's slots and of the cells of the owned cards. A move changes the cached
/// cards and redraws the slots; a refused one changes nothing.
template <typename Slot, typename Cell>
class DeckMoves {
public:
    using Result = LH_Deck::EquipResult;

    DeckMoves(const std::vector<engine::Ref<Slot>>& slots,
              const std::vector<engine::Ref<Cell>>& cells)
        : slots_(slots), cells_(cells) {}

    /// -1 for any other cell.
    int IndexOf(const engine::Ref<Slot>& slot) const {
        const auto found = std::ranges::find(slots_, slot);
        const int index = found == slots_.end() ? -1 : static_cast<int>(found - slots_.begin());
        core::LogDebug("GetDeckIndex : {}", index);
        return index;
    }

    /// A slot that is no drop target stays as it is, and the move still succeeds.
    Result IntoSlot(const OwnedCard& card, int slot) const {
        if (!card || !core::HasIndex(slots_, slot)) return Result::InvalidSlotID;
        if (!FindRow(cells_, card)) return Result::WrongCardInfo;
        if (WouldBeSecondQueen(card, slots_[slot].get())) return Result::OnlyOneBase;
        const Slot& target = *slots_[slot];
        if (!target.IsDropTarget()) return Result::Success;
        if (target.NetData && !FindRow(cells_, target.NetData)) return Result::WrongCardInfo;
        Put(card, slot);
        return Result::Success;
    }

    Result IntoFirstEmptySlot(const OwnedCard& card) const {
        if (card && FindRow(slots_, card)) return Result::AlreadEquipped;
        if (!card || !FindRow(cells_, card)) return Result::WrongCardInfo;
        if (WouldBeSecondQueen(card, nullptr)) return Result::OnlyOneBase;
        const auto empty = FindRow(slots_, nullptr);
        return empty ? IntoSlot(card, IndexOf(empty)) : Result::Full;
    }

    Result ToOtherSlot(const OwnedCard& card, int slot) const {
        if (!card || !core::HasIndex(slots_, slot) || !FindRow(slots_, card) ||
            slots_[slot]->NetData == card || !slots_[slot]->IsDropTarget()) {
            return Result::InvalidSlotID;
        }
        Put(card, slot);
        return Result::Success;
    }

    Result OutOfDeck(const OwnedCard& card) const {
        const auto slot = card ? FindRow(slots_, card) : nullptr;
        if (!slot || !FindRow(cells_, card)) return Result::WrongCardInfo;
        SetMainSlot(card, NiStub_G2C::kNotInDeck);
        slot->Clear();
        return Result::Success;
    }

private:
    static void SetMainSlot(const OwnedCard& card, int slot) {
        card->sDeck[NiStub_G2C::UserInfo->sMainDeck] = static_cast<int16_t>(slot);
    }

    static bool IsQueen(const std::shared_ptr<DiCard>& card) {
        return card && card->type == CiContainerElement::Type::Queen;
    }

    bool WouldBeSecondQueen(const OwnedCard& card, const Slot* replaced) const {
        return IsQueen(CardRecordOf(card)) && std::ranges::any_of(slots_, [&](const auto& slot) {
                   return slot.get() != replaced && slot->NetData != card &&
                          IsQueen(slot->LocalData);
               });
    }

    /// The displaced card takes the card's old slot, or else leaves the deck.
    void Put(const OwnedCard& card, int slot) const {
        const OwnedCard displaced = slots_[slot]->NetData;
        const auto vacated = FindRow(slots_, card);
        if (displaced) SetMainSlot(displaced, vacated ? IndexOf(vacated) : NiStub_G2C::kNotInDeck);
        if (vacated) vacated->SetData(displaced);
        SetMainSlot(card, slot);
        slots_[slot]->SetData(card);
    }

    const std::vector<engine::Ref<Slot>>& slots_;
    const std::vector<engine::Ref<Cell>>& cells_;
};
