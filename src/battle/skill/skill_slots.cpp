/*
 * Holds the timers, areas and counters behind a team's skill effects. `Set` fills a slot, and the
 * skill code then keeps asking whether it still holds. Some of those questions change the slot, so
 * it matters how often they are asked.
 */
#include "battle/skill/skill_slots.h"

#include "battle/actor/actor.h"
#include "battle/actor/first_part.h"

namespace BattleServer {
namespace {

constexpr float kExhaustionSeconds = 12;

}  // namespace

void CSkill_TimeEffect::Set(float fCount) {
    m_bEffect = true;
    m_Timer.Init(WholeSecondsInMilliseconds(fCount));
}

void CSkill_ObjectEffect::Set(const CVector3& vec, std::shared_ptr<CRefSkill> refSkill) {
    m_bActivate = true;
    m_vec = vec;
    m_refSkill = std::move(refSkill);
}

bool CSkill_ObjectEffect::IsValidate(const CVector3& vec) const {
    if (!m_refSkill) return false;
    const auto area = RequireFirstPart(m_refSkill->m_Projectile.get());
    // A point exactly on the edge counts as inside.
    return area && CMathEtc::Distance2D(m_vec, vec) <= area->m_vecColScl.x;
}

void CSkill_ObjectTimeEffect::Set(const CVector3& vec, std::shared_ptr<CRefSkill> refSkill) {
    // The duration is read first, because the move below leaves `refSkill` null.
    m_TimeEffect.Set(refSkill->m_fDuration);
    m_ObjectEffect.Set(vec, std::move(refSkill));
}

bool CSkill_StatEffect::IsActivate(int nValue) {
    if (m_nStat < 1) return false;
    // With 5 owed and 2 per call, the answers are true at 5, 3 and 1, then false at -1.
    m_nStat -= nValue;
    return true;
}

void CSkill_StatOverwork24::Set(const CRefSkill& refSkill) {
    m_TimeEffect.Set(refSkill.m_fDuration);
    m_nStat = kBoosted;
}

int CSkill_StatOverwork24::IsActivate() {
    if (m_TimeEffect.IsActivate()) return m_nStat;
    // The exhaustion is counted from the call that notices the end of the boost, not from the end
    // itself.
    if (m_nStat == kBoosted) {
        m_TimeEffect.Set(kExhaustionSeconds);
        return m_nStat = kExhausted;
    }
    return m_nStat = kNormal;
}

void CSkill_MassTeleport::Set(const ObjectId& CardIdx, float fRange, const CVector3& vecFrom,
                              const CVector3& vecTo, const CVector3& vecSub) {
    *this = {CardIdx, fRange, vecFrom, vecTo, vecSub};
}

bool CSkill_MassTeleport::IsActivate(CActor& actor) const {
    if (CMathEtc::Distance2D(actor.m_vecPosition, m_vecFrom) > m_fRange) return false;
    // Only z is shifted, by the same amount for each unit, so a group keeps its formation.
    actor.m_vecPosition.z -= m_vecSub.z;
    return true;
}

}  // namespace BattleServer
