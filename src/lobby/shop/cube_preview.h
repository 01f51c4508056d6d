// The cards that a cube can give, by grade, and for a cube of the shop its purchase.
#pragma once

#include "data/client/cubes.h"
#include "net/protocol/game/shop_records.h"
#include "ui/window.h"

namespace toolkit {
class Grid;
class Label;
class ScrollView;
class Sprite;
class Table;
}  // namespace toolkit

class IH_ShopR;

class LH_ShopUnit : public Window<LH_ShopUnit> {
public:
    /// Where a cube comes from. `LH_ShopResult` takes it too.
    enum class Opentype {
        Shop,
        PVPReward,
        PVPReward_TUTO,
        FreeCube,
        WinCountCube,
        Tutorial_FreeCube,
        Achieve,
        Challenge,
        ClanMission,
        Post
    };

    /// The type; then the `CShopCubeItem` for `Shop`, or the item's id for the last three.
    void Show(const Args& args = {}) override;
    void OnClick_Buy();
    void OnClick_Close() { Hide(); }

    static void Describe(engine::Schema<LH_ShopUnit>& schema);

    /// Null unless this opening shows a cube of the shop.
    NetworkLib::Shared<Protocol::CGamePacket::CShopCubeItem> selectedCube;
    int targetID = -1;
    /// The index of the cube's opening effect.
    int cubeGrade = 0;

private:
    void ShowShopCube(const NetworkLib::Shared<Protocol::CGamePacket::CShopCubeItem>& cube);
    void ShowItemCube(int item_id);
    /// `row` is one of the shop table or of the item table.
    void SetCube(const auto& row, int name_id);
    void SetData(const CiCubeContainer::List& contents);
    /// Keeps the window invisible and deaf while its grids settle.
    engine::Routine repositionFunc();

    engine::Ref<IH_ShopR> it_Card;
    engine::Ref<toolkit::Label> lb_Title, lb_Name, lb_EpicFix, lb_Random, lb_Price, lb_Gold,
        lb_Silver, lb_Bronze;
    /// The dialog's frame, whose top stays where it is as its height follows the buy button.
    engine::Ref<toolkit::Sprite> sp_Frame, sp_Icon, sp_Currency;
    engine::Ref<engine::Object> go_Buy;
    engine::Ref<toolkit::ScrollView> sv_List;
    engine::Ref<toolkit::Table> tb_List;
    engine::Ref<toolkit::Grid> gd_Gold, gd_Silver, gd_Bronze;
    /// The frame's size as laid out, with the buy button.
    std::optional<glm::vec2> full_frame_;

    std::vector<engine::Ref<IH_ShopR>> goldList, silverList, bronzeList;
};
