// Asks how many copies of a card to decompose, or how many of an item to sell.
#pragma once

#include "net/protocol/game/player_records.h"
#include "ui/window.h"

namespace toolkit {
class Label;
class Slider;
class Sprite;
}  // namespace toolkit

class LH_DlgBreak : public Window<LH_DlgBreak> {
public:
    /// With what `Show` takes after the type.
    enum TYPE : int {
        CARD_BREAK = 0,  ///< `CInvenCardInfo`
        ITEM_SELL = 1,   ///< `CInvenItemInfo`
    };

    void Show(const Args& args = {}) override;
    /// Takes the record again, and starts from none.
    void Refresh(const Args& args);

    void OnScroll_Count();
    void OnTap_OK();
    void OnTap_Close() { Hide(); }

    static void Describe(engine::Schema<LH_DlgBreak>& schema);

    TYPE openType = CARD_BREAK;
    /// Only that of the open type is set.
    NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo> NetCard;
    NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo> NetItem;
    int Count = 0;

private:
    /// The gold or the particles for one; 0 without a table row.
    int64_t YieldOfOne() const;

    engine::Ref<toolkit::Label> lb_Title, lb_Msg, lb_Count, lb_TypeName, lb_Result, lb_OK;
    engine::Ref<toolkit::Slider> sl_Count;
    engine::Ref<toolkit::Sprite> sp_TypeIcon;
};
