// The popup with one large card. It runs an enhancement and shows its result, reveals a new card,
// or shows a card's details.
#pragma once

#include <optional>

#include "list_items/cards/card_cell_base.h"
#include "ui/window.h"

class CardSheet;

class LH_EnhanceResult : public Window<LH_EnhanceResult> {
public:
    /// With what `Show` takes after the type.
    enum TYPE : int {
        NONE = 0,
        ENHANCE_RESULT = 1,   ///< `CInvenCardInfo` of the cache. It sends the request.
        NEW_CARD = 2,         ///< Table id
        CARD_INFO = 3,        ///< Table id
        NETCARD_INFO = 4,     ///< `CInvenCardInfo`
        BATTLECARD_INFO = 5,  ///< `PCardInfo`
    };

    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    /// The server's answer to the enhancement: the changed card, or null to close the popup.
    void SetNetData(OwnedCard netData);

    void OnClick_Close() { Hide(); }
    void OnClick_Card();

    static void Describe(engine::Schema<LH_EnhanceResult>& schema);

    TYPE OpenType = NONE;
    OwnedCard NetData;
    /// The comparison of an enhancement has been drawn.
    bool IsProcessed = false;

private:
    enum Row { kLevelRow, kCostRow, kCooldownRow };

    bool IsInformation() const { return OpenType >= CARD_INFO; }
    void Clear();
    void ArrangeGroups();
    void DrawLevel(int enhance);
    /// Puts the energy cost where it is laid out, or right below the card's stats when they reach
    /// lower.
    void PlaceCost();
    engine::Routine update_fx_enhance();
    engine::Routine update_fx_new();
    void enhance_result();
    void Compare(Row row, const std::string& before, const std::string& after);

    engine::Ref<CardSheet> sheet;
    engine::Ref<engine::Object> go_Card, go_Cost, go_Enhance, go_Result, go_New, go_Info;
    engine::Ref<toolkit::Button> bt_Close, bt_OK, bt_New;
    engine::Ref<toolkit::Label> lb_CardName, lb_CardCost, lb_Btlabel;
    /// The card's back, and the sprites that it has in an enhancement and otherwise.
    engine::Ref<toolkit::Sprite> tex_Back;
    std::string img_Upgrade, img_Info;
    /// By `Row`.
    std::vector<engine::Ref<engine::Object>> infoList;
    std::vector<engine::Ref<toolkit::Label>> beforeValues, afterValues;
    /// By grade, from 1.
    std::vector<engine::Ref<engine::Object>> newFXList;
    /// Unscaled seconds from the start of an enhancement to its comparison, and to its end.
    float InfoUpdateTime = 1.3f, FXTime = 3;

    bool answered_ = false;
    /// Where the energy cost is laid out, below the picture of the front.
    std::optional<float> cost_at_;
};
