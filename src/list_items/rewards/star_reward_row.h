// One reward for a chapter's collected stars, with the button that claims it.
#pragma once

#include "list_items/rewards/reward_cell.h"

struct DiStarReward;
namespace toolkit {
class Button;
}

class IH_GetB : public engine::Component {
public:
    enum State : uint8_t { kLocked = 0, kCollectable = 1, kReceived = 2 };

    /// Null clears the row.
    void SetData(const std::shared_ptr<DiStarReward>& reward, uint8_t state);
    void SetState(uint8_t state);
    void Clear();

    void OnClick_Get();
    void OnClick_Icon() { look_.Explain(); }

    static void Describe(engine::Schema<IH_GetB>& schema);

    std::shared_ptr<DiStarReward> Reward;

private:
    engine::Ref<toolkit::Button> bt_Get;
    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type;
    engine::Ref<toolkit::Label> lb_Get, lb_Name, lb_Count, lb_Need;
    engine::Ref<engine::Object> go_Fx, go_Complete1;
    RewardLook look_;
};
