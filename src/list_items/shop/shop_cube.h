// A cube that the shop sells, and a titled set of three.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/shop_records.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_ShopB : public engine::Component {
public:
    using Cube = NetworkLib::Shared<Protocol::CGamePacket::CShopCubeItem>;

    /// True when the cube is shown as one that can be bought.
    bool SetData(const Cube& cube);
    /// Shows the locked face.
    void Clear();
    void OnClick_Buy();

    static void Describe(engine::Schema<IH_ShopB>& schema);

    Cube NetData;

private:
    engine::Ref<engine::Object> go_Enable, go_Disable, go_GoldFX;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Currency;
    engine::Ref<toolkit::Label> lb_Cube, lb_Contain, lb_Price, lb_Condition;
};

class IH_CubeSet : public engine::Component {
public:
    /// Shows the set with that index, or locks all of it when one cube cannot be bought.
    void SetData(int index, const NetworkLib::List<Protocol::CGamePacket::CShopCubeItem>& cubes);
    void Clear();

    static void Describe(engine::Schema<IH_CubeSet>& schema);

private:
    engine::Ref<toolkit::Label> lb_Title;
    std::vector<engine::Ref<IH_ShopB>> cubeList;
};
