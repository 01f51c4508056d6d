// A card, an item or an empty place among the results of auto battles.
#pragma once

#include "list_items/rewards/reward_cell.h"
#include "net/protocol/game/player_records.h"

namespace toolkit {
class Button;
}

class IH_GetA : public HiddenRewardTile {
public:
    /// Empties and hides it, as does a record that is null or unknown.
    void Clear();
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo>& netCard);
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CInvenItemInfo>& netItem);
    /// Shows an empty frame.
    void SetEmpty();
    void InputEnable(bool enable);

    void OnClick_This();

    static void Describe(engine::Schema<IH_GetA>& schema);

    /// Null unless it shows a card.
    NetworkLib::Shared<Protocol::CGamePacket::CInvenCardInfo> NetCard;

private:
    bool Show(const std::optional<RewardLook>& look, int count);

    engine::Ref<toolkit::Button> bt_This;
};
