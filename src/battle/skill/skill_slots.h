// Where user skills leave their effects. A new cast overwrites its slot, and the timed ones run on
// the wall clock, so a pause does not stop them.
#pragma once

#include "battle/types.h"
#include "data/card/card_rows.h"
#include "net/common/timer.h"

namespace BattleServer {

class CSkill_TimeEffect {
public:
    /// It lasts the whole seconds of `fCount`.
    void Set(float fCount);
    bool IsActivate() { return m_bEffect && (m_bEffect = !m_Timer.EnableTimeOnlyCheck()); }

private:
    bool m_bEffect = false;
    CommonSvr::CTimer m_Timer;
};

/// A circle on the ground, as wide as the root part of the skill's projectile.
class CSkill_ObjectEffect {
public:
    void Set(const CVector3& vec, std::shared_ptr<CRefSkill> refSkill);
    /// Whether the point is in the circle, active or not.
    bool IsValidate(const CVector3& vec) const;

    bool m_bActivate = false;
    std::shared_ptr<CRefSkill> m_refSkill;

private:
    CVector3 m_vec;
};

/// A circle that acts once, in its holder's next update.
class CSkill_ObjectStatEffect : public CSkill_ObjectEffect {
public:
    bool Strikes(const CVector3& vec) const { return m_bActivate && IsValidate(vec); }
};

/// A circle that lasts for its skill's duration.
class CSkill_ObjectTimeEffect {
public:
    void Set(const CVector3& vec, std::shared_ptr<CRefSkill> refSkill);
    bool IsValidate(const CVector3& vec) {
        return IsTimeEffectActivate() && m_ObjectEffect.IsValidate(vec);
    }
    bool IsTimeEffectActivate() { return m_TimeEffect.IsActivate(); }
    /// Null until the first cast.
    const std::shared_ptr<CRefSkill>& Row() const { return m_ObjectEffect.m_refSkill; }

private:
    CSkill_TimeEffect m_TimeEffect;
    CSkill_ObjectEffect m_ObjectEffect;
};

/// A debt that is paid off in instalments.
class CSkill_StatEffect {
public:
    void Set(int nValue) { m_nStat = nValue; }
    /// Pays `nValue`, and tells whether anything was still owed before.
    bool IsActivate(int nValue);

private:
    int m_nStat = 0;
};

/// Double energy regeneration for a while, followed by a while of none.
class CSkill_StatOverwork24 {
public:
    void Set(const CRefSkill& refSkill);
    /// The factor on the regeneration.
    int IsActivate();

private:
    enum Factor { kExhausted = 0, kNormal = 1, kBoosted = 2 };

    Factor m_nStat = kNormal;
    CSkill_TimeEffect m_TimeEffect;
};

struct CSkill_MassTeleport {
    void Set(const ObjectId& CardIdx, float fRange, const CVector3& vecFrom, const CVector3& vecTo,
             const CVector3& vecSub);
    /// Moves the actor if it stands in the circle, and tells whether it did.
    bool IsActivate(CActor& actor) const;

    ObjectId m_CardIdx;
    float m_fRange = 0;
    CVector3 m_vecFrom;
    CVector3 m_vecTo;
    /// From the destination to the origin.
    CVector3 m_vecSub;
};

}  // namespace BattleServer
