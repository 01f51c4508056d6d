// An owned card in the deck editor's list, with its duplicates. It is grey while in the main deck.
#pragma once

#include "list_items/cards/card_cell_base.h"

namespace toolkit {
class ProgressBar;
}

class IH_CardH : public OwnedCardCell {
public:
    void Clear();
    void SetData(const OwnedCard& netData) { SetData(CardRecordOf(netData), netData); }
    void SetData(std::shared_ptr<DiCard> localData, OwnedCard netData);
    /// All but the tint.
    void RefreshData();
    void RefreshEquipInfo();

    void OnTap_This();
    void OnTap_Upgrade();
    void OnTap_Arrange();

    static void Describe(engine::Schema<IH_CardH>& schema);

    int UseCost = 0;

private:
    static constexpr const char* spn_bar_deck_01 = "bar_deck_01";
    static constexpr const char* spn_bar_deck_02 = "bar_deck_02";
    static constexpr const char* spn_bar_deck_03 = "bar_deck_03";

    void DrawLevel(const char* ready_sprite);

    engine::Ref<engine::Object> go_Full;
    engine::Ref<toolkit::ProgressBar> pb_Count;
    engine::Ref<toolkit::Sprite> sp_Count;
    engine::Ref<toolkit::Label> lb_Count;
};
