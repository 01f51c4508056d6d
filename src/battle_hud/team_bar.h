// One team's panel: who it is, its Queen's life, and its last quick-chat phrase.
#pragma once

#include "engine/engine.h"

class BiHeadQuarter;
namespace toolkit {
class Label;
class ProgressBar;
class Sprite;
}  // namespace toolkit

class IH_Team : public engine::Component {
public:
    void SetHQ(std::shared_ptr<BiHeadQuarter> hq);
    void Init();
    /// Each frame of play.
    void Refresh();
    /// Shows the text with that id for five seconds.
    void SetChat(int emoji);

    static void Describe(engine::Schema<IH_Team>& schema);

    std::shared_ptr<BiHeadQuarter> Target;
    engine::Ref<engine::Object> go_Hit;

private:
    void Update() override;
    void ShowPlayer();
    void ShowLife();

    engine::Ref<toolkit::ProgressBar> pb_HP;
    engine::Ref<engine::Object> go_PVE, go_PVP;
    /// The parent of `lb_Chat` is its bubble.
    engine::Ref<toolkit::Label> lb_HP, lb_Chat, lb_Stage, lb_Step, lb_Nick, lb_Clan, lb_Score;
    engine::Ref<toolkit::Sprite> sp_Clan;
    float chatHideTime = 0;
};
