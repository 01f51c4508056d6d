// The round shields that a team raises over its Queen. Shots aimed into one do nothing.
#pragma once

#include <vector>

#include "net/common/vector3.h"

namespace BattleServer {

struct CShield {
    CVector3 m_vecPos;
    float m_fRange = 0;
    /// Seconds of battle time left.
    float m_fDurationCount = 0;
};

class CShieldManager {
public:
    void Create(const CVector3& vec, float fRange, float fDuration);
    bool InnerShield(const CVector3& vec) const;
    /// Once per tick.
    void Update();

private:
    std::vector<CShield> m_listShield;
};

}  // namespace BattleServer
