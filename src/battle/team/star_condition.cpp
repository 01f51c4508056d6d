/*
 * Turns a stage's star codes and value texts into conditions and tests them on the battle's
 * counts. The table gives each known code its measure and its comparison; `Of` looks the code up
 * and lets `Read` parse the limit, and `IsMet` later fetches the number through `Value` and
 * compares. A star with an unknown code or an unreadable text keeps the default measure None. Both
 * teams need their Queens by the time of the test, since HP and defence conditions read them.
 */
#include "battle/team/star_condition.h"

#include <algorithm>

#include "battle/actor/queen.h"
#include "battle/team/team.h"
#include "core/log.h"
#include "core/parse.h"
#include "net/define/stage_enums.h"

namespace BattleServer {
namespace {

using Measure = StarCondition::Measure;
using Rule = StarCondition::Rule;
using enum STAGE_STAR_CONDITION;

struct Meaning {
    STAGE_STAR_CONDITION code;
    Measure measure;
    Rule rule;
};

// Limits are inclusive, whether the code says UNDER or OVER: with a limit of 3 dead units, exactly
// 3 satisfies both. The defence code is named UNDER but asks for at least the given time, or a
// fallen enemy Queen.
constexpr Meaning kMeanings[] = {
    {CLEAR_OFFENSE_N_SEC_UNDER, Measure::Time, Rule::AtMost},
    {CLEAR_DEFENSE_N_SEC_UNDER, Measure::Time, Rule::AtLeastOrEnemyQueenFell},
    {DEAD_UNIT_COUNT_N_UNDER, Measure::Dead, Rule::AtMost},
    {DEAD_UNIT_COUNT_N_OVER, Measure::Dead, Rule::AtLeast},
    {KILL_ENEMY_COUNT_N_UNDER, Measure::Kills, Rule::AtMost},
    {KILL_ENEMY_COUNT_N_OVER, Measure::Kills, Rule::AtLeast},
    {TOTAL_SPAWN_N_UNDER, Measure::Spawns, Rule::AtMost},
    {TOTAL_SPAWN_N_OVER, Measure::Spawns, Rule::AtLeast},
    {X_SPAWN_N_UNDER, Measure::SpawnsOfUnit, Rule::AtMost},
    {X_SPAWN_N_OVER, Measure::SpawnsOfUnit, Rule::AtLeast},
    {WIN_N_SEC_UNDER, Measure::Time, Rule::AtMost},
    {WIN_N_SEC_OVER, Measure::Time, Rule::AtLeast},
    {WIN_N_HP_UNDER, Measure::QueenHP, Rule::AtMost},
    {WIN_N_HP_OVER, Measure::QueenHP, Rule::AtLeast},
    {TOTAL_USESKILL_N_UNDER, Measure::Skills, Rule::AtMost},
    {TOTAL_USESKILL_N_OVER, Measure::Skills, Rule::AtLeast},
    {X_USESKILL_N_UNDER, Measure::UsesOfSkill, Rule::AtMost},
    {X_USESKILL_N_OVER, Measure::UsesOfSkill, Rule::AtLeast},
    {QUEEN_UPGRADE_N_UNDER, Measure::QueenUpgrades, Rule::AtMost},
    {QUEEN_UPGRADE_N_OVER, Measure::QueenUpgrades, Rule::AtLeast},
};

/// The value is "N", or "id,N" where one unit or skill is counted. Throws `core::ParseError`.
StarCondition Read(const Meaning& meaning, std::string_view value) {
    StarCondition condition{meaning.measure, meaning.rule};
    switch (meaning.measure) {
        case Measure::SpawnsOfUnit:
        case Measure::UsesOfSkill: {
            // "1200,3" gives the id 1200 and the limit 3; a text without a comma counts as
            // unreadable.
            const size_t comma = value.find(',');
            if (comma == std::string_view::npos) core::ThrowNotANumber(value);
            condition.ref_id = core::Parse<int>(value.substr(0, comma));
            condition.limit = core::Parse<int>(value.substr(comma + 1));
            break;
        }
        case Measure::QueenHP: condition.limit = core::Parse<int>(value); break;
        // Play time is in milliseconds, so "180" becomes 180000. Widening comes before the
        // multiplication, because 5,000,000 seconds would already overflow 32 bits.
        case Measure::Time: condition.limit = int64_t{core::Parse<uint32_t>(value)} * 1000; break;
        default: condition.limit = core::Parse<uint32_t>(value); break;
    }
    return condition;
}

}  // namespace

std::array<StarCondition, kStarCount> StarCondition::Of(const CRefStage& stage) {
    std::array<StarCondition, kStarCount> conditions;
    for (size_t star = 0; star < kStarCount; ++star) {
        const auto code = static_cast<STAGE_STAR_CONDITION>(stage.m_arStarTypes[star]);
        const Meaning* meaning = std::ranges::find(kMeanings, code, &Meaning::code);
        if (meaning == std::end(kMeanings)) continue;
        // Caught inside the loop, so that one bad text costs its own star and the others are still
        // read. `Read` throws before the assignment, which leaves this star at None.
        try {
            const bool has_value = core::HasIndex(stage.m_arStarValues, star);
            conditions[star] = Read(*meaning, has_value ? stage.m_arStarValues[star] : "");
        } catch (const core::ParseError& error) {
            core::LogError("Stage {}, star {}: {}", stage.m_nRefID, star + 1, error.what());
        }
    }
    return conditions;
}

int64_t StarCondition::Value(const CTeamStats& own, const CTeamStats& enemy,
                             uint32_t play_time) const {
    switch (measure) {
        case Measure::Time: return play_time;
        case Measure::Dead: return own.GetDeadUnitCount();
        // A team's kills are its enemy's dead, so they follow whatever that count includes.
        case Measure::Kills: return enemy.GetDeadUnitCount();
        case Measure::Spawns: return own.GetSpawnUnitCount();
        case Measure::SpawnsOfUnit: return own.GetSpawnUnitCount(ref_id);
        case Measure::QueenHP: return own.Owner->m_ActorHQ->m_nCurHP;
        case Measure::Skills: return own.GetUseSkillCount();
        case Measure::UsesOfSkill: return own.GetUseSkillCount(ref_id);
        case Measure::QueenUpgrades: return own.GetQueenUpgradeCount();
        case Measure::None: break;
    }
    return 0;
}

bool StarCondition::IsMet(const CTeamStats& winner, const CTeamStats& loser,
                          uint32_t play_time) const {
    // Without this check an unread condition would be met: its value is 0, its limit 0 and its
    // rule AtMost.
    if (measure == Measure::None) return false;
    // If the enemy Queen still lives, this rule falls through to the same comparison as AtLeast.
    if (rule == Rule::AtLeastOrEnemyQueenFell && loser.Owner->m_ActorHQ->IsDead()) return true;
    const int64_t value = Value(winner, loser, play_time);
    return rule == Rule::AtMost ? value <= limit : value >= limit;
}

}  // namespace BattleServer
