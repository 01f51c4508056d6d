// An item in the warehouse.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/player_records.h"

namespace BattleServer {
struct CRefItem_Item;
}
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_Item : public engine::Component {
public:
    void Clear();
    // Null, or an id that either table lacks, leaves the cell empty.
    void SetData(NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo> netData);
    // Call it on a filled cell.
    void RefreshData();
    void OnTap_This();

    static void Describe(engine::Schema<IH_Item>& schema);

    // Null while the cell is empty, which makes a tap do nothing.
    NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo> NetData;
    // Set and cleared together with NetData.
    NetworkLib::Shared<BattleServer::CRefItem_Item> LocalData;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Count;
};
