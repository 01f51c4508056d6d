// A room's play time, which can be paused and, in a replay, run at double or half speed.
#pragma once

#include <cstdint>

#include "core/clock.h"
#include "net/define/battle_enums.h"

namespace BattleServer {

class CBattleTime {
public:
    /// Seconds per battle tick.
    static constexpr float TICK_RATE = 0.1f;
    static constexpr int TIC_RATE_MILLISECOND = static_cast<int>(TICK_RATE * 1000);

    void Start() { m_Stopwatch.Start(); }
    void Pause() { m_Stopwatch.Stop(); }
    /// Goes on from where `Pause` stopped.
    void Restart() { m_Stopwatch.Start(); }

    void Update();
    void UpdateReplay(NetDefine::REPLAY_SPEED Speed);

    /// Milliseconds, as of the last update.
    uint32_t PlayTime() const { return m_PlayTime; }

private:
    core::Stopwatch m_Stopwatch;
    uint32_t m_PreStopwatchTime = 0;
    uint32_t m_PlayTime = 0;
};

/// Takes one tick off a timer of seconds, and tells whether it has run out.
inline bool CountDown(float& seconds_left) {
    seconds_left -= CBattleTime::TICK_RATE;
    return seconds_left <= 0;
}

}  // namespace BattleServer
