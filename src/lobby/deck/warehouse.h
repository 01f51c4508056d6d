// The player's items, with the details and the action of the selected one.
#pragma once

#include "net/protocol/game/player_records.h"
#include "ui/window.h"

class IH_Item;
namespace toolkit {
class Button;
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace toolkit

class LH_Warehouse : public Window<LH_Warehouse> {
public:
    void Show(const Args& args = {}) override;
    void Hide(const Args& args = {}) override;

    void Refresh();
    /// Redraws the row of a changed record of the cache, and empties the details.
    void RefreshItem(const NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo>& netData);
    void SelectItem(engine::Ref<IH_Item> item);
    void ClearInfo();

    void OnTap_Execute();
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_Warehouse>& schema);

    engine::Ref<IH_Item> SelectedItem;

private:
    void OnDisable() override;

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Count, lb_ItemName, lb_ItemExplain, lb_Action;
    engine::Ref<toolkit::Button> bt_Action;
    engine::Ref<toolkit::ScrollView> sv_Items;
    engine::Ref<toolkit::Grid> gd_Items;
    std::vector<engine::Ref<IH_Item>> itemList;
};
