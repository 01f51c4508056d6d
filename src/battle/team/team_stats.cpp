/*
 * Counts a team's spawns, deaths and casts by reference id and turns them into the running values
 * of the stage's star conditions. Init has to come first, because the checks use Owner and Enemy
 * without testing them for null. HasNews refreshes the values through CheckCurrentStarCondition
 * and then compares them with those of its previous call.
 */
#include "battle/team/team_stats.h"

#include <utility>

#include "battle/room/battle_room.h"

namespace BattleServer {
namespace {

/// Time moves in steps, so that it is not news in every tick.
constexpr float kTimeStepMilliseconds = 5000;

}  // namespace

void CTeamStats::Init(CTeam& owner, CTeam& enemy) {
    *this = {};
    Owner = &owner;
    Enemy = &enemy;
    Stage = owner.m_BattleRoom->RefStage;
    // Without a stage, the conditions keep the defaults that the reset above gave them.
    if (Stage) conditions_ = StarCondition::Of(*Stage);
}

void CTeamStats::CheckCurrentStarCondition() {
    const uint32_t play_time = Owner->m_BattleRoom->m_unPlayTime();
    for (size_t star = 0; star < kStarCount; ++star) {
        const StarCondition& condition = conditions_[star];
        const auto value = static_cast<float>(condition.Value(*this, Enemy->m_Stats, play_time));
        const bool is_time = condition.measure == StarCondition::Measure::Time;
        // From 5000, a time of 9999 is ignored and 10000 is taken. Other measures are taken at
        // once, also when they fall.
        if (!is_time || value >= currentConds[star] + kTimeStepMilliseconds)
            currentConds[star] = value;
    }
}

bool CTeamStats::HasNews() {
    CheckCurrentStarCondition();
    // The exchange stores the new values and yields the old ones, so a change is news once. A
    // second call with nothing new in between returns false.
    return std::exchange(prevConds, currentConds) != currentConds;
}

uint32_t CTeamStats::Total(const CountsByRefID& counts) {
    uint32_t total = 0;
    for (const auto& [id, count] : counts) total += count;
    return total;
}

uint32_t CTeamStats::CountOf(const CountsByRefID& counts, int refID) {
    const auto found = counts.find(refID);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace BattleServer
