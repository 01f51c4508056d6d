// What the skills in force do to a team's Queen, units and towers.
#include "battle/actor/queen.h"
#include "battle/team/team.h"

namespace BattleServer {
namespace {

using enum UNIT_STAT_TYPE;

// `Add` decides whether there is something to show: when it returns false, no animation is added.
void AddBuff(CActor& unit, CActorStat& stat, const std::shared_ptr<CRefSkill>& row,
             UNIT_STAT_TYPE shown, bool timed = true) {
    if (stat.Add(row, timed)) unit.AddStatEffectAni(shown);
}

void ApplyPulse(const CSkill_ObjectStatEffect& pulse, CActor& unit, CActorStat& stat,
                UNIT_STAT_TYPE shown) {
    // A pulse stays armed for the whole pass over the units, so it reaches all of them in the area
    // and not just the first. `DisarmPulses` ends it afterwards.
    if (pulse.Strikes(unit.m_vecPosition)) AddBuff(unit, stat, pulse.m_refSkill, shown);
}

/// The unit keeps the bonus that it got on entering for as long as it stays inside.
template <typename Bonus, typename Strength>
void ApplyArea(CSkill_ObjectTimeEffect& area, Strength CRefSkill::*strength, CActor& unit,
               Bonus& bonus, UNIT_STAT_TYPE shown) {
    // A `bonus` of 0 means that the unit is outside. A strength of 12.7 gives 12 on the first tick
    // inside, with one animation; later ticks leave it alone, even if a new cast has another
    // strength, and leaving resets it to 0. Each area therefore needs a bonus field of its own.
    if (!area.IsValidate(unit.m_vecPosition)) {
        bonus = 0;
    } else if (bonus == 0) {
        bonus = static_cast<Bonus>(core::Truncate((*area.Row()).*strength));
        unit.AddStatEffectAni(shown);
    }
}

}  // namespace

void CSkill::ApplyToQueen(CActorQueen& queen) {
    queen.m_fUserSkillEnergyRegenRate = static_cast<float>(m_SkillOverwork24.IsActivate());
    // Asked on a line of its own because the call also pays off the debt. Inside the `||` below it
    // would be skipped during a resource blockade, and the debt would stand still.
    const bool in_debt = m_SkillOverwork22.IsActivate(core::Truncate(queen.m_fEnergyRegen));
    queen.m_bEnableEnergyRegenBlock = m_SkillResourceBlockade.IsActivate() || in_debt;
}

// Clients show the effects in this order.
void CSkill::ApplyToUnit(CActor& unit) {
    // Comes first, so a buff that a pulse adds below isn't counted down in the same tick.
    if (m_Team->IsTimeOneSec()) ApplyEachSecond(unit);

    ApplyArea(m_SkillPowerUp, &CRefSkill::m_fEffectValue, unit, unit.m_nAddSkillEffectAtt, ATK_UP);
    ApplyPulse(m_SkillPowerUp_B, unit, unit.m_AddSkillUnitAtt, ATK_UP);

    ApplyArea(m_SkillDefenseUp, &CRefSkill::m_fEffectValue, unit, unit.m_nAddSkillEffectDef,
              DEF_UP);
    ApplyPulse(m_SkillDefenseDown, unit, unit.m_AddSkillUnitDef, DEF_DOWN);
    ApplyPulse(m_SkillDefenseUp_B, unit, unit.m_AddSkillUnitDef, DEF_UP);

    ApplyArea(m_SkillSpeedUp, &CRefSkill::m_nSpd, unit, unit.m_fAddSkillEffectSpd, MOV_UP);
    ApplyPulse(m_SkillSpeedUp_B, unit, unit.m_AddSkillUnitSpd, MOV_UP);
    // Only the timer is asked, not the position, so the whole team gets it.
    if (m_SkillSpeedUp_C.IsTimeEffectActivate())
        AddBuff(unit, unit.m_AddSkillUnitSpd, m_SkillSpeedUp_C.Row(), MOV_UP);

    ApplyEnergyShield(unit);
    if (unit.m_refUnit->m_UnitType == UNIT_TYPE::TOWER) ApplyNeutralization(unit);
    ApplyStickyBomb(unit);
}

void CSkill::ApplyEachSecond(CActor& unit) {
    if (m_SkillHealingWave.IsValidate(unit.m_vecPosition)) {
        unit.AddHP(core::Truncate(m_SkillHealingWave.Row()->GetBuffHPValue()));
        unit.AddStatEffectAni(HP_UP);
    }
    unit.m_AddSkillUnitAtt.Counter();
    unit.m_AddSkillUnitDef.Counter();
    // Of these three counters, only the one for speed asks for the unit's stats to be renewed.
    if (unit.m_AddSkillUnitSpd.Counter()) unit.m_bChangeStat = true;
}

void CSkill::ApplyEnergyShield(CActor& unit) {
    // While a shield pulse is armed, `Counter` is skipped for every unit, including those outside
    // its area.
    if (!m_SkillEnergyShield_B.m_bActivate) {
        unit.m_EnergyShield.Counter();
    } else if (m_SkillEnergyShield_B.IsValidate(unit.m_vecPosition)) {
        unit.m_EnergyShield.Add(*m_SkillEnergyShield_B.m_refSkill);
        unit.AddStatEffectAni(SHIELD);
    }
}

void CSkill::ApplyNeutralization(CActor& tower) {
    const bool covered = m_SkillTowerNeutralization.IsValidate(tower.m_vecPosition);
    // Compared with the state of the previous tick, so the animation is added only when the tower
    // becomes powerless. The flag is rewritten on every call and clears itself once the area no
    // longer holds.
    if (covered && !tower.m_bPowerless) tower.AddStatEffectAni(POWERLESS);
    tower.m_bPowerless = covered;
}

void CSkill::ApplyStickyBomb(CActor& unit) {
    const auto& row = m_SkillStickyBomb.Row();
    if (m_SkillStickyBomb.IsValidate(unit.m_vecPosition)) {
        // Untimed, so the slowdown lasts until the branch below removes it. That needs the slot to
        // keep its row after the effect has run out, since the buff is found by the row's id.
        AddBuff(unit, unit.m_AddSkillUnitSpd, row, MOV_DOWN, /*timed=*/false);
    } else if (row && unit.m_AddSkillUnitSpd.Remove(row->m_nRefID)) {
        unit.m_bChangeStat = true;
    }
}

bool CSkill::ApplyFrostNova(CActor& unit) {
    if (!m_SkillFrostNova.Strikes(unit.m_vecPosition)) return false;
    // The freeze is a buff on the speed stat, and ends through the same per-second counter as the
    // other speed buffs.
    AddBuff(unit, unit.m_AddSkillUnitSpd, m_SkillFrostNova.m_refSkill, FREEZE);
    return true;
}

void CSkill::DisarmPulses() {
    // A new pulse slot has to be added to this list, or it would stay armed and strike again on
    // later ticks.
    for (auto* pulse : {&m_SkillPowerUp_B, &m_SkillDefenseUp_B, &m_SkillDefenseDown,
                        &m_SkillSpeedUp_B, &m_SkillEnergyShield_B, &m_SkillFrostNova}) {
        pulse->m_bActivate = false;
    }
}

}  // namespace BattleServer
