// One achievement with its progress, its reward and the button that claims it. After a claim it
// becomes the next step of its chain, or is marked as done.
#pragma once

#include "data/client/achievement_records.h"
#include "engine/engine.h"
#include "net/protocol/game/achievement_messages.h"

namespace toolkit {
class Button;
class Collider;
class Label;
class ProgressBar;
class Sprite;
}  // namespace toolkit

class IH_Achieve : public engine::Component {
public:
    /// With the server's progress. `cnt` is the step in its chain, which the title may show.
    void SetData(const NetworkLib::Shared<Protocol::CGamePacket::CAchieve>& packet, int cnt);
    /// Without any progress.
    void SetData(const std::shared_ptr<DiAchieve>& record);
    void Accept(const Protocol::CGamePacket::G_C_ACHIEVE_REWARD& receive);
    void Clear() { object().SetActive(false); }

    static void Describe(engine::Schema<IH_Achieve>& schema);

    std::shared_ptr<DiAchieve> data;
    NetworkLib::Shared<Protocol::CGamePacket::CAchieve> NetData;

private:
    void OnClick_Accept();
    void Draw(int step, int count_done);
    void DrawReward();
    void DrawButton();

    engine::Ref<engine::Object> go_Complete, go_Accept, go_Accept_FX;
    engine::Ref<toolkit::Button> bt_this;
    engine::Ref<toolkit::Collider> bc_this;
    engine::Ref<toolkit::Label> lb_Title, lb_info, lb_Rate, lb_Accept, lb_RewardCount;
    engine::Ref<toolkit::ProgressBar> pb_Rate;
    engine::Ref<toolkit::Sprite> sp_Accept, sp_Reward, sp_RewardType;

    /// It is complete.
    bool isReady = false;
    bool IsAccepted = false;
    int curcnt = 0;
};

/// Asks for a reward of that `ITEM_BASE`. A cube's request is sent by the screen that opens it.
void ClaimAchievement(ObjectId id, int reward_type);
void LogAchievementTableError();
