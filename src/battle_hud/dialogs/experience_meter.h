// The experience bar of a won battle. It fills level by level, and stops for the level-up popup at
// each level gained.
#pragma once

#include "battle_hud/dialogs/battle_outcome.h"
#include "engine/engine.h"

namespace toolkit {
class ProgressBar;
}

class ExperienceMeter : public engine::Component {
public:
    /// Shows where the player stood before the battle.
    void Reset(const BattleOutcome& outcome);
    void ShowGain(float percent);
    /// Runs on to the player cache's experience and level.
    engine::Routine Fill(BattleOutcome outcome);

    static void Describe(engine::Schema<ExperienceMeter>& schema);

private:
    void setExpBar(float value);

    engine::Ref<toolkit::Label> lb_Level, lb_Percent, lb_Exp;
    engine::Ref<toolkit::ProgressBar> pb_Exp;
    /// Evenly spaced under the bar, and lit as it passes them.
    std::vector<engine::Ref<engine::Object>> expDots;
};
