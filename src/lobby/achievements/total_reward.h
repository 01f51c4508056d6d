// The banner over the daily and the weekly list: how much of the set is done, and the reward for
// all of it.
#pragma once

#include "engine/engine.h"
#include "net/protocol/game/achievement_messages.h"

namespace toolkit {
class Label;
class ProgressBar;
class Sprite;
}  // namespace toolkit

class TotalReward : public engine::Component {
public:
    /// `total` counts in percent. False, with a log line, when the table lacks its reward.
    bool Set(const NetworkLib::Shared<Protocol::CGamePacket::CAchieve>& total, int set_size);
    /// False when that is another reward's id.
    bool Accept(ObjectId id);
    /// Claims the reward if it is due, or else shows or hides its name.
    void Claim();

    static void Describe(engine::Schema<TotalReward>& schema);

private:
    bool IsClaimable() const { return total_->bComplete && !total_->bReward; }

    engine::Ref<toolkit::ProgressBar> pb_Total;
    engine::Ref<toolkit::Label> lb_Total, lb_Count, lb_Reward;
    engine::Ref<toolkit::Sprite> sp_Total;
    engine::Ref<engine::Object> go_Reward_Label, go_Reward_FX;
    /// The rate that an empty set shows.
    std::string empty_rate;

    NetworkLib::Shared<Protocol::CGamePacket::CAchieve> total_;
    int reward_type_ = 0;
};
