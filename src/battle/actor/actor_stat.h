// The timed buffs and the personal shield that user skills put on an actor. They run on the wall
// clock, so they expire during a pause too.
#pragma once

#include <vector>

#include "data/card/card_rows.h"
#include "net/common/timer.h"

namespace BattleServer {

/// Effects last whole seconds: 2.9 s gives 2000 ms.
uint32_t WholeSecondsInMilliseconds(float seconds);

struct CStat {
    CommonSvr::CTimer m_Time;
    std::shared_ptr<CRefSkill> m_refSkill;
};

/// The buffs on one stat, whose value is (base + flat values) x percent factors.
class CActorStat {
public:
    /// False when the skill's buff is on already; it is then not extended. A buff without duration
    /// is meant to be removed by `Remove`.
    bool Add(const std::shared_ptr<CRefSkill>& refSkill, bool bDuration);
    bool Remove(int nRefID);
    /// Drops the buffs that have expired, and tells whether there were any.
    bool Counter();

    bool IsExistFrost() const;
    float GetNumberValue() const;
    void GetPercentValue(float& fValue) const;
    void GetPercentValue(int& nValue) const;

private:
    std::vector<CStat> m_listStat;
};

class CActorEnable {
public:
    void Add(const CRefSkill& refSkill);
    /// Switches it off once it has expired.
    void Counter();

    bool m_bEnable = false;

private:
    CommonSvr::CTimer m_Time;
};

}  // namespace BattleServer
