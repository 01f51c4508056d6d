// A league with the points that it takes and its season rewards.
#pragma once

#include "engine/engine.h"

struct DiLeague;
namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

class IH_LeagueReward : public engine::Component {
public:
    void SetData(const DiLeague& data);

    static void Describe(engine::Schema<IH_LeagueReward>& schema);

private:
    engine::Ref<toolkit::Sprite> sp_Planet, sp_Profile, sp_Type;
    engine::Ref<toolkit::Label> lb_Score, lb_League, lb_Reward1, lb_Reward2, lb_RewardCnt;
};
