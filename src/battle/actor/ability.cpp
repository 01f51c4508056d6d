/*
 * Watches one actor's attacks, kills and ticks and applies the abilities listed in its unit row.
 * AttackTarget prepares effects before a hit: a bonus that GetAtt hands out, a shot count that
 * IsProjectileCount tests, or a slow put on enemies. IncreaseKillCount grants rewards, and
 * Update500ms ends slows and pays energy. CreateAbility must come first, since the actor pointer
 * is used unchecked.
 */
#include "battle/actor/ability.h"

#include <algorithm>
#include <utility>

#include "battle/actor/queen.h"
#include "battle/session/card.h"
#include "battle/team/team.h"
#include "net/common/ex_check.h"

namespace BattleServer {
namespace {

constexpr int kTicksPerSecond = 10;
// Has to stay half of kTicksPerSecond.
constexpr int kTicksPerHalfSecond = 5;
constexpr float kQueenBonusShareOfAttack = 0.2f;

}  // namespace

int CAbility::GetAtt() { return std::exchange(m_nAttAdd, 0); }

bool CAbility::IsProjectileCount() {
    // EffectValue can also put a kill reward into m_ab. Its condition is KILL_COUNT, so the answer
    // is then no until CountAttackRange sets m_ab again.
    if (!m_ab || m_ab->m_AbilityConditionID != ABILITY_CONDITION_ID::COUNT_ATTACK_RANGE)
        return false;
    if (m_sProjectileCount < m_ab->m_nAbilityConditionValue) return false;
    m_sProjectileCount = 0;
    return true;
}

void CAbility::AttackTarget(const CActor& Target, const ActorMap& dicTarget,
                            const CProjectileUnit& prj) {
    for (const auto& [id, ability] : m_Actor->m_refUnit->m_dicAbility) {
        switch (ability->m_AbilityConditionID) {
            case ABILITY_CONDITION_ID::ATTACK_QUEEN: AttackQueen(Target); break;
            case ABILITY_CONDITION_ID::COUNT_ATTACK_RANGE: CountAttackRange(ability); break;
            case ABILITY_CONDITION_ID::ATTACK: Attack(*ability, Target, dicTarget, prj); break;
            default: break;
        }
    }
}

void CAbility::AttackQueen(const CActor& Target) {
    if (!Target.IsQueen()) return;
    const float share = static_cast<float>(m_Actor->m_refUnit->m_nAtt) * kQueenBonusShareOfAttack;
    // An attack of 52 gives a share of 10.4, rounded to 10, and an enhancement of 3 makes the
    // bonus 13. It is assigned, not added, so bonuses that were not taken do not pile up.
    m_nAttAdd = core::RoundToInt(share) + m_Actor->m_Card->m_RefEnhance->m_sEnhance;
}

void CAbility::CountAttackRange(const std::shared_ptr<CRefAbility>& ab) {
    ++m_sProjectileCount;
    m_ab = ab;
}

void CAbility::Attack(const CRefAbility& ab, const CActor& target, const ActorMap& dicTarget,
                      const CProjectileUnit& prj) {
    // The fraction is cut before the multiplication: 2.9 seconds make 20 ticks, and 0.9 make none.
    const int ticks = core::Truncate(ab.m_fDuration) * kTicksPerSecond;
    // A slow of no ticks would never be lifted.
    if (ab.m_AbilityEffectID != ABILITY_EFFECT_ID::MOVE_SPEED_DOWN || ticks < 1) return;
    for (const auto& [index, enemy] : dicTarget) {
        // The slow spreads around the target, with the projectile's x scale as radius. Towers and
        // Queens are left out.
        if (enemy->m_refUnit->m_UnitType == UNIT_TYPE::UNIT && m_Actor->CanReachLayerOf(*enemy) &&
            enemy->GroundDistance(target) <= prj.m_vecColScl.x) {
            enemy->m_Ability.Slow(ab.m_nAbilityEffectValue, ticks);
        }
    }
}

// A running slow is extended, not deepened.
void CAbility::Slow(int percent_of_speed, int ticks) {
    if (m_nMoveSpeedDownCounter < 1) {
        // The value is the share of speed that remains: 70 turns a speed of 4 into 2.8.
        m_Actor->m_fMovSpd = m_Actor->m_fMovSpd * static_cast<float>(percent_of_speed) / 100;
        m_Actor->m_bChangeStat = true;
    }
    // The count is replaced, not added to: with 15 ticks left, a new slow of 20 makes 20.
    m_nMoveSpeedDownCounter = ticks;
}

ABILITY_EFFECT_ID CAbility::IncreaseKillCount() {
    ++m_nKillCount;
    for (const auto& [id, ability] : m_Actor->m_refUnit->m_dicAbility) {
        // The threshold must equal the count exactly. EffectValue can reset the count, so a number
        // can come up again, and the list of active abilities then keeps a one-time reward from
        // being granted twice. One kill grants at most one reward.
        if (ability->m_AbilityConditionID == ABILITY_CONDITION_ID::KILL_COUNT &&
            ability->m_nAbilityConditionValue == m_nKillCount &&
            std::ranges::count(m_listActiveAbility, id) == 0) {
            EffectValue(ability);
            return ability->m_AbilityEffectID;
        }
    }
    return ABILITY_EFFECT_ID::NONE;
}

void CAbility::EffectValue(const std::shared_ptr<CRefAbility>& ab) {
    const auto value = static_cast<float>(ab->m_nAbilityEffectValue);
    switch (ab->m_AbilityEffectID) {
        case ABILITY_EFFECT_ID::ATTACK_QEEUN:
            // This reward can be earned again and again.
            m_ab = ab;
            // With a threshold of 3 the reward comes at the third kill and again three kills
            // later. Returning here keeps it out of the active list, which would block it.
            m_nKillCount = 0;
            return;
        case ABILITY_EFFECT_ID::SIGHT_UP:
            m_Actor->m_fSight += m_Actor->m_fSight * value / 100;
            break;
        // The value is in hundredths of a second, not a percentage as for sight: 20 shortens an
        // interval of 1.5 seconds to 1.3.
        case ABILITY_EFFECT_ID::ATTACK_SPEED_UP: m_Actor->m_fAttackSpeed -= value / 100; break;
        default: CommonSvr::CExCheck::AssertXLog(false, "default"); return;
    }
    m_listPacketAbility.push_back(ab->m_nRefID);
    m_listActiveAbility.push_back(ab->m_nRefID);
}

void CAbility::Update() {
    // The counter rests at 0 when no slow runs. A slow of 20 ticks is lifted by the twentieth
    // call.
    if (m_nMoveSpeedDownCounter < 1 || --m_nMoveSpeedDownCounter > 0) return;
    m_Actor->m_fMovSpd = m_Actor->m_refUnit->m_fMovSpd;
    m_Actor->m_bChangeStat = true;
}

// Runs every tick despite its name; only the part after the counter runs each half second.
void CAbility::Update500ms() {
    Update();
    if (++m_n500msCounter < kTicksPerHalfSecond) return;
    m_n500msCounter = 0;
    if (!m_Actor->YieldsEnergy()) return;
    for (const auto& [id, ability] : m_Actor->m_refUnit->m_dicAbility) {
        if (ability->m_AbilityConditionID == ABILITY_CONDITION_ID::ONE_SEC &&
            ability->m_AbilityEffectID == ABILITY_EFFECT_ID::ENERGY_REGEN) {
            // Integer division rounds down, so a value of 5 pays 2 each time.
            const int whole_half = ability->m_nAbilityEffectValue / 2;
            m_Actor->m_MyTeam->m_ActorHQ->AddEnergy(static_cast<float>(whole_half));
        }
    }
}

float CAbility::GetTotalRegen() const {
    if (m_Actor->GetState() == UNIT_STATE::CREATE) return 0;
    float regen = 0;
    for (const auto& [id, ability] : m_Actor->m_refUnit->m_dicAbility) {
        if (ability->m_AbilityEffectID == ABILITY_EFFECT_ID::ENERGY_REGEN) {
            regen += static_cast<float>(ability->m_nAbilityEffectValue);
        }
    }
    return regen;
}

}  // namespace BattleServer
