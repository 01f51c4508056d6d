// A stage's star conditions in battle: the items that follow them, and the intro's popup.
#pragma once

#include "engine/engine.h"
#include "net/define/stage_enums.h"

namespace toolkit {
class Label;
class Sprite;
}  // namespace toolkit

/// One condition, coloured as open, achieved or failed. Time is counted here, and everything else
/// by the battle.
class IH_Mission : public engine::Component {
public:
    using Condition = NetDefine::STAGE_STAR_CONDITION;

    /// `value` is the limit, or "<card id>,<limit>". A malformed one makes the condition unknown.
    void SetData(Condition condition, const std::string& value);
    void SetCurrentData(float value);
    /// Each frame of play.
    void Refresh() { Draw(false, false); }
    void Reset();
    /// Shows the explanation in place of the value.
    void ShowExplain(bool value);
    /// The final verdict.
    void Result(uint8_t winTeam);
    /// Only the icon and the explanation. The first mission stands out.
    void SetIntroData(Condition condition, const std::string& value, int missionnum);

    static void Describe(engine::Schema<IH_Mission>& schema);

    Condition MissionType = Condition::NONE;
    /// The limit.
    int InitValue = 0;
    int CurrentValue = 0;

private:
    void Draw(bool final, bool won);

    engine::Ref<toolkit::Sprite> sp_Icon;
    engine::Ref<toolkit::Label> lb_Current, lb_Explain;
};

/// Names the stage and its conditions, and counts down to the battle.
class DH_Mission : public engine::Component {
public:
    void SetData();
    void UpdateTime(float seconds);

    static void Describe(engine::Schema<DH_Mission>& schema);

private:
    engine::Ref<toolkit::Label> lb_Time, lb_Chapter, lb_Stage, lb_Type;
    std::vector<engine::Ref<IH_Mission>> Missions;
    int currentSec = 0;
};

/// The current stage's condition of that number and its value; `NONE` when it has no such one.
std::pair<IH_Mission::Condition, std::string> StarConditionOfStage(int index);
