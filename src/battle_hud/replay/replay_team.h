// One side in a replay's head-up display, and its card slots.
#pragma once

#include "engine/engine.h"
#include "net/protocol/battle/records.h"

namespace toolkit {
class Label;
class ProgressBar;
class Sprite;
}  // namespace toolkit
class BiCommand;
class BiHeadQuarter;
class IH_Energy;
class PlayerLabels;

class IH_Replay : public engine::Component {
public:
    /// Without a command, or for a card that has no picture, the slot is empty.
    void SetData(std::shared_ptr<BiCommand> command);
    void Use();

    static void Describe(engine::Schema<IH_Replay>& schema);

    std::shared_ptr<BiCommand> target;

private:
    void Update() override;
    void ShowWait(float seconds);
    void RefreshState();

    engine::Ref<toolkit::Sprite> sp_Icon, sp_Type, sp_Cool;
    engine::Ref<toolkit::Label> lb_Cool, lb_Cost;
    engine::Ref<engine::Object> go_Use;
};

class ReplayTeamPanel : public engine::Component {
public:
    void SetTeam(const Protocol::CPVPPacket::PMatchTeamInfo& info,
                 std::shared_ptr<BiHeadQuarter> hq);
    /// The Queen's energy and life, each frame of play.
    void Refresh();
    /// After her maximum energy has changed.
    void RefreshEnergy();
    void Flash(ObjectId card);

    static void Describe(engine::Schema<ReplayTeamPanel>& schema);

private:
    engine::Ref<PlayerLabels> player;
    std::vector<engine::Ref<IH_Replay>> slots;
    engine::Ref<IH_Energy> energy;
    engine::Ref<toolkit::ProgressBar> life;
    std::shared_ptr<BiHeadQuarter> hq_;
};
