// One of a stage's three star conditions, read from its code and its value text.
#pragma once

#include <array>
#include <cstdint>

#include "data/stage/stage_table.h"

namespace BattleServer {

class CTeamStats;

inline constexpr size_t kStarCount = 3;

struct StarCondition {
    enum class Measure {
        None,
        Time,
        Dead,
        Kills,
        Spawns,
        SpawnsOfUnit,
        QueenHP,
        Skills,
        UsesOfSkill,
        QueenUpgrades
    };
    enum class Rule { AtMost, AtLeast, AtLeastOrEnemyQueenFell };

    /// A value that cannot be read is logged, and its star can then not be earned.
    static std::array<StarCondition, kStarCount> Of(const CRefStage& stage);

    /// The measure's present value for the team that `own` counts. Time is in milliseconds.
    int64_t Value(const CTeamStats& own, const CTeamStats& enemy, uint32_t play_time) const;
    bool IsMet(const CTeamStats& winner, const CTeamStats& loser, uint32_t play_time) const;

    Measure measure = Measure::None;
    Rule rule = Rule::AtMost;
    /// The unit or skill that is counted, for the measures that count one.
    int ref_id = 0;
    int64_t limit = 0;
};

}  // namespace BattleServer
