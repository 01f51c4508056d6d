// A cell of the challenge deck editor: an owned card on offer, or a slot of the deck.
#pragma once

#include "list_items/cards/deck_cell.h"

class IH_CardC : public OwnedCardCell {
public:
    using State = IH_CardD::State;

    void Clear();
    void SetData(const OwnedCard& netData, bool inven = false);
    /// A card on offer is grey and deaf while it is in the deck.
    void RefreshEquipInfo();
    /// Only for a card on offer.
    void SetSelect(bool value) override;
    /// Only for a slot that is not locked.
    void SetState(State state);
    bool IsDropTarget() const { return eState == State::Active; }
    /// Locks a card that the opponent has seen.
    void SetBanState(bool ban);

    void OnTap_This();
    void OnTap_Arrange();

    static void Describe(engine::Schema<IH_CardC>& schema);

    State eState = State::None;
    bool bBan = false;
    /// It is a card on offer.
    bool bInven = false;

private:
    void process_EquipResult(LH_Deck::EquipResult ret);

    engine::Ref<engine::Object> go_Here, go_Ban;
};
