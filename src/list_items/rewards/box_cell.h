// A line of the list of received rewards: one card, item or currency, as a sentence.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

struct Gain;
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_GetBox : public engine::Component {
public:
    /// Empties and hides it, as does a record that is null or unknown.
    void Clear();
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CInvenCardAddInfo>& netData);
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CGoodsAddInfo>& netData);
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo>& netData);

    static void Describe(engine::Schema<IH_GetBox>& schema);

private:
    void Show(const std::optional<Gain>& gain);

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Msg;
};
