// The card abilities of one actor: what its attacks and kills set off, and its energy income.
#pragma once

#include <vector>

#include "battle/types.h"
#include "data/card/card_rows.h"

namespace BattleServer {

class CAbility {
public:
    void CreateAbility(CActor& actor) { m_Actor = &actor; }

    /// Takes the pending attack bonus, which applies once.
    int GetAtt();
    /// Whether enough shots were fired for the skill attack, in which case the count restarts.
    bool IsProjectileCount();

    /// Runs before each hit of a normal attack. `Target` is the one aimed at.
    void AttackTarget(const CActor& Target, const ActorMap& dicTarget, const CProjectileUnit& prj);
    /// Runs after each kill, and returns the effect of the reward it earned, if any.
    ABILITY_EFFECT_ID IncreaseKillCount();

    /// Once per tick.
    void Update500ms();
    /// Energy per second.
    float GetTotalRegen() const;

    /// The rewards granted in this tick, for the team to report.
    std::vector<int> m_listPacketAbility;
    /// The results of a skill attack, for the team to report.
    PArray<PAttackDemage> m_listAttackDemage;
    /// The ability whose skill attack comes next.
    std::shared_ptr<CRefAbility> m_ab;

private:
    void AttackQueen(const CActor& Target);
    void CountAttackRange(const std::shared_ptr<CRefAbility>& ab);
    void Attack(const CRefAbility& ab, const CActor& target, const ActorMap& dicTarget,
                const CProjectileUnit& prj);
    void Slow(int percent_of_speed, int ticks);
    void EffectValue(const std::shared_ptr<CRefAbility>& ab);
    void Update();

    CActor* m_Actor = nullptr;
    /// The kill rewards that were granted, each of which comes only once.
    std::vector<int> m_listActiveAbility;
    int m_nKillCount = 0;
    int m_nAttAdd = 0;
    int16_t m_sProjectileCount = 0;
    int m_n500msCounter = 0;
    /// Ticks left of a slow that this actor suffers.
    int m_nMoveSpeedDownCounter = 0;
};

}  // namespace BattleServer
