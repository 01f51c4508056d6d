// Reveals one gain: a card, an item or an amount of a currency.
#pragma once

#include "ui/window.h"

namespace toolkit {
class Label;
class Sprite;
class Widget;
}  // namespace toolkit

class LH_GetItem : public Window<LH_GetItem> {
public:
    /// With what `Show` takes after the type.
    enum TYPE : int {
        NONE = 0,
        ACHIEVE = 1,       ///< `G_C_ACHIEVE_REWARD`
        STARCOLLECT = 2,   ///< `G_C_CHAPTER_REWARD_START`
        BREAK = 3,         ///< `G_C_DECOMPOSITION_START`
        MANUFACTURE = 4,   ///< `G_C_SHOP_BUY_LAB`
        USE = 5,           ///< `G_C_ARMORY_USE`
        CHALLENGE = 6,     ///< Only as `openType`
        GOLD = 10,         ///< Amount
        DIA = 11,          ///< Amount
        ACTIONPOINT = 12,  ///< Amount
        CARD = 13,         ///< Table id, count
    };

    /// Closes again at once when there is nothing to show.
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;
    /// The back key, like OK, lets a challenge go on past its paid reward.
    void Escape() override { OnClick_OK(); }
    void OnClick_OK();

    static void Describe(engine::Schema<LH_GetItem>& schema);

    /// A caller sets `CHALLENGE` before `Show` to have OK or the back key continue the challenge.
    TYPE openType = NONE;

private:
    void Update() override;
    void SetFlip(int grade);

    engine::Ref<toolkit::Widget> wg_Icon;
    engine::Ref<toolkit::Sprite> sp_Type, sp_Icon;
    engine::Ref<toolkit::Label> lb_Count, lb_Msg;
    /// For normal, rare and epic; and for rare and epic.
    std::vector<engine::Ref<engine::Object>> fxOpenList, fxAuraList;

    /// In unscaled time, while a flip is pending.
    std::optional<float> flipTime;
    engine::Ref<engine::Object> selectedAura;
};
