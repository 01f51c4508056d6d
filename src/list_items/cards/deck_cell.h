// One slot of a deck in the deck editor. Its state says what a tap on it does.
#pragma once

#include "list_items/cards/card_cell_base.h"
#include "lobby/deck/deck_editor.h"

class IH_CardD : public OwnedCardCell {
public:
    enum class State {
        None,
        Active,    ///< The selected card can be put here.
        Deactive,  ///< It holds the selected card.
    };

    void Clear();
    void SetData(const OwnedCard& netData);
    void SetData(std::shared_ptr<DiCard> localData, OwnedCard netData);
    void SetData(const IH_CardH& card);
    void RefreshData();
    void SetState(State state);
    bool IsDropTarget() const { return SlotState == State::Active; }
    /// Shows or hides the button under the selected slot.
    void SetFuncEnable(bool value);
    void SetSelect(bool value) override;

    void OnTap_This();
    void OnTap_Func1();

    static void Describe(engine::Schema<IH_CardD>& schema);

    State SlotState = State::None;

private:
    void process_EquipResult(LH_Deck::EquipResult ret);

    engine::Ref<toolkit::Sprite> sp_Select;
    engine::Ref<engine::Object> go_Upgrade, go_Here;
};
