// A recipe that the lab offers.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/shop_records.h"

namespace toolkit {
class Button;
class Label;
class Sprite;
}  // namespace toolkit

struct DiManufacture;

class IH_Lab : public engine::Component {
public:
    /// An offer whose recipe or product is unknown leaves the row blank.
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CShopLabItem>& offer);
    /// Redraws whether it is sold out.
    void RefreshData();
    void Clear();
    void OnTap_Create();

    static void Describe(engine::Schema<IH_Lab>& schema);

    NetworkLib::Shared<Protocol::CGamePacket::CShopLabItem> NetData;
    NetworkLib::Shared<DiManufacture> LocalData;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Count;

private:
    /// Returns the product's grade, or nothing when it is unknown.
    std::optional<int> DrawProductIcon(const DiManufacture& recipe);

    engine::Ref<engine::Object> go_Complete;
    engine::Ref<toolkit::Sprite> sp_Particle;
    engine::Ref<toolkit::Label> lb_Name, lb_Particle;
    engine::Ref<toolkit::Button> bt_Create;
};
