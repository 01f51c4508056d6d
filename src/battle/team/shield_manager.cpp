/*
 * Keeps a team's shields in a list, tells whether a point lies inside at least one of them, and
 * drops each once its battle time has run out.
 */
#include "battle/team/shield_manager.h"

#include <algorithm>

#include "battle/room/battle_time.h"

namespace BattleServer {

void CShieldManager::Create(const CVector3& vec, float fRange, float fDuration) {
    m_listShield.push_back({vec, fRange, fDuration});
}

bool CShieldManager::InnerShield(const CVector3& vec) const {
    return std::ranges::any_of(m_listShield, [&](const CShield& shield) {
        return shield.m_fRange > CMathEtc::Distance2D(vec, shield.m_vecPos);
    });
}

void CShieldManager::Update() {
    for (CShield& shield : m_listShield) shield.m_fDurationCount -= CBattleTime::TICK_RATE;
    // With exactly 0 left a shield still stands; the next tick removes it.
    std::erase_if(m_listShield, [](const CShield& shield) { return shield.m_fDurationCount < 0; });
}

}  // namespace BattleServer
