// A recipe that the lab offers.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/shop_records.h"

struct DiManufacture;
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_Lab : public engine::Component {
public:
    NetworkLib::Shared<Protocol::CGamePacket::CShopLabItem> NetData;
    NetworkLib::Shared<DiManufacture> LocalData;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Count;
};
