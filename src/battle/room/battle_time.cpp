/*
 * Turns stopwatch readings into play time: live play copies the total, while a replay adds the
 * scaled step since its last update.
 */
#include "battle/room/battle_time.h"

#include <utility>

namespace BattleServer {

void CBattleTime::Update() {
    m_PlayTime = static_cast<uint32_t>(m_Stopwatch.ElapsedMilliseconds());
}

void CBattleTime::UpdateReplay(NetDefine::REPLAY_SPEED Speed) {
    const auto elapsed = static_cast<uint32_t>(m_Stopwatch.ElapsedMilliseconds());
    const uint32_t delta = elapsed - std::exchange(m_PreStopwatchTime, elapsed);
    switch (Speed) {
        case NetDefine::REPLAY_SPEED::UPx2: m_PlayTime += delta * 2; break;
        // Integer division drops an odd half: a step of 101 adds 50.
        case NetDefine::REPLAY_SPEED::DOWNx2: m_PlayTime += delta / 2; break;
        default: m_PlayTime += delta; break;
    }
}

}  // namespace BattleServer
