// A Queen's energy as a bar, with a divider every hundred and a mark for when it is full.
#pragma once

#include "engine/engine.h"

class BiHeadQuarter;
namespace toolkit {
class Grid;
class Label;
class ProgressBar;
}  // namespace toolkit

class IH_Energy : public engine::Component {
public:
    void SetHQ(std::shared_ptr<BiHeadQuarter> hq);
    void Init();
    /// Each frame of play. Once the Queen has fallen, the bar keeps its last value.
    void Refresh();
    /// After the maximum has changed.
    void RefreshAll();

    static void Describe(engine::Schema<IH_Energy>& schema);

    std::shared_ptr<BiHeadQuarter> Target;
    engine::Ref<engine::Object> go_Full;

private:
    bool IsQueenAlive() const;
    void ShowEnergy();
    void PlaceDividers();

    engine::Ref<toolkit::ProgressBar> pb_Energy;
    engine::Ref<toolkit::Label> lb_Current, lb_Max;
    /// Child n marks n hundred.
    engine::Ref<toolkit::Grid> gr_EnergyBar;
};
