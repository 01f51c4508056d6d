// What a team has spawned, lost and cast, and how that stands against the stage's star conditions.
#pragma once

#include <map>

#include "battle/team/star_condition.h"
#include "battle/types.h"

namespace BattleServer {

class CTeamStats {
public:
    void Init(CTeam& owner, CTeam& enemy);

    void Increase_SpawnUnit(int refID) { ++SpawnUnit[refID]; }
    void Increase_DeadUnit(int refID) { ++DeadUnit[refID]; }
    void Increase_UseSkillCount(int refID) { ++UseSkill[refID]; }
    void Increase_QueenUpgradeCount() { ++QueenUpgradeCount; }

    uint32_t GetSpawnUnitCount() const { return Total(SpawnUnit); }
    uint32_t GetSpawnUnitCount(int refID) const { return CountOf(SpawnUnit, refID); }
    uint32_t GetDeadUnitCount() const { return Total(DeadUnit); }
    uint32_t GetDeadUnitCount(int refID) const { return CountOf(DeadUnit, refID); }
    uint32_t GetUseSkillCount() const { return Total(UseSkill); }
    uint32_t GetUseSkillCount(int refID) const { return CountOf(UseSkill, refID); }
    uint8_t GetQueenUpgradeCount() const { return QueenUpgradeCount; }

    /// Refreshes `currentConds`.
    void CheckCurrentStarCondition();
    /// Refreshes `currentConds` and tells whether they changed since the last call.
    bool HasNews();

    CTeam* Owner = nullptr;
    CTeam* Enemy = nullptr;
    std::shared_ptr<CRefStage> Stage;
    /// The running value of each star condition.
    std::array<float, kStarCount> currentConds{};

private:
    using CountsByRefID = std::map<int, uint32_t>;

    static uint32_t Total(const CountsByRefID& counts);
    static uint32_t CountOf(const CountsByRefID& counts, int refID);

    CountsByRefID SpawnUnit;
    CountsByRefID DeadUnit;
    CountsByRefID UseSkill;
    uint8_t QueenUpgradeCount = 0;
    std::array<float, kStarCount> prevConds{};
    std::array<StarCondition, kStarCount> conditions_;
};

}  // namespace BattleServer
