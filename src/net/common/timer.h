// An interval on the millisecond tick count. It belongs to one thread.
#pragma once

#include <cstdint>

#include "core/clock.h"

namespace CommonSvr {

class CTimer {
public:
    /// No interval runs yet, so the first check fires.
    explicit CTimer(uint32_t unTimeVal = 200) : TIME_VAL(unTimeVal) {}

    void Init(uint32_t unTimeVal) {
        SetTimeVal(unTimeVal);
        SetCurTime();
    }
    void SetCurTime() { m_dwTimer = core::Clock::TickCount(); }
    void SetTimeVal(uint32_t dwVal) { TIME_VAL = dwVal; }
    void RefreshTimer() { m_dwTimer = 0; }

    /// True once strictly more than the interval has passed, and then the next interval starts.
    bool EnableTime(uint32_t dwCurTime = core::Clock::TickCount()) {
        if (!HasPassed(dwCurTime)) return false;
        m_dwTimer = dwCurTime;
        return true;
    }
    bool EnableTimeOnlyCheck() const { return HasPassed(core::Clock::TickCount()); }

private:
    // The unsigned difference stays right when the tick count wraps.
    bool HasPassed(uint32_t now) const { return now - m_dwTimer > TIME_VAL; }

    uint32_t TIME_VAL;
    uint32_t m_dwTimer = 0;
};

}  // namespace CommonSvr
