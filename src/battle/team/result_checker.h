// Awards a stage's stars at the end of its battle.
#pragma once

#include "battle/team/star_condition.h"

namespace BattleServer {

class CResultChecker {
public:
    void Init() { StarConditions = {}; }

    /// Does nothing without a stage.
    void CheckStarCondition(const CRefStage* stage, const CTeamStats& winner,
                            const CTeamStats& looser, uint32_t playTime) {
        if (!stage) return;
        const auto conditions = StarCondition::Of(*stage);
        for (size_t star = 0; star < kStarCount; ++star) {
            StarConditions[star] = conditions[star].IsMet(winner, looser, playTime);
        }
    }

    std::array<bool, kStarCount> StarConditions{};
};

}  // namespace BattleServer
