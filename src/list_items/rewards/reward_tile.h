// A card or item on a battle's result, with its name.
#pragma once

#include "list_items/rewards/reward_cell.h"
#include "net/protocol/battle/records.h"

class IH_Reward : public HiddenRewardTile {
public:
    void Clear();
    // A reward that the tables lack is logged, and changes nothing.
    void SetData(const Protocol::CPVPPacket::PInvenCardInfo& netCard);
    void SetData(const Protocol::CPVPPacket::PInvenItemInfo& netItem);
    /// One of that item.
    void SetData(int refID);

    void OnClick_This();

    static void Describe(engine::Schema<IH_Reward>& schema);

private:
    float RevealedAlpha() const override;
    void Show(const std::optional<RewardLook>& look, int count);

    engine::Ref<toolkit::Label> lb_Name;
};
