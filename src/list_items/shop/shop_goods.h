// One offer of the shop's gold or diamond tab.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/shop_records.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

namespace BattleServer {
struct CRefItem_Shop;
}

class IH_ShopGoods : public engine::Component {
public:
    /// The tab that the row is in.
    enum class Type { Gold, Cash };

    /// False when the product is unknown.
    bool SetData(Type type, const NetworkLib::Shared<Protocol::CGamePacket::CShopGoodsItem>& offer,
                 int list_type);
    void Clear();
    void OnClick_This();

    static void Describe(engine::Schema<IH_ShopGoods>& schema);

private:
    void setgetgoods();
    void setIcon();
    void setbonus();
    void setcost();
    void setevent(int list_type);

    engine::Ref<toolkit::Sprite> sp_Icon, sp_type, sp_Dia;
    engine::Ref<toolkit::Label> lb_Bonus, lb_Bonustitle, lb_Sale, lb_Count, lb_Cost, lb_IAPPrice;

    NetworkLib::Shared<Protocol::CGamePacket::CShopGoodsItem> packet;
    NetworkLib::Shared<BattleServer::CRefItem_Shop> localData;
    Type opentype = Type::Gold;
};
