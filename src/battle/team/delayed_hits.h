// Shots and user skills that are on their way. They land by the wall clock, pauses or not.
#pragma once

#include "battle/types.h"
#include "core/clock.h"
#include "data/card/card_rows.h"

namespace BattleServer {

inline core::DateTime SecondsFromNow(float seconds) {
    return core::Clock::UtcNow().AddMilliseconds(seconds * 1000);
}

/// A unit's shot at one target.
struct CProjectileData {
    /// The attacker's row, which gives the piercing and the percentage damage.
    std::shared_ptr<CRefUnit> m_refUnit;
    std::shared_ptr<CProjectileUnit> m_Prj;
    int m_nTargetIdx = 0;
    /// Where the target stood when the shot was fired.
    CVector3 m_vecEffectPos;
    /// The attack value as it was when the shot was fired.
    int m_nAddAbRet = 0;
    core::DateTime m_Time;
};

/// A user skill's strike on an area.
struct CSlotSkillData {
    EFFECT_TYPE m_EffectType = EFFECT_TYPE::NONE;
    std::shared_ptr<CRefSkill> m_refSkill;
    CVector3 m_vecEffectPos;
    core::DateTime m_Time;
};

}  // namespace BattleServer
