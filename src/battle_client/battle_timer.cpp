/*
 * Answers time queries from the engine's clock, which pausing and scaling affect, or from the real
 * clock, as ispausetimer decides. One file-local state holds the switches and sums, and the pause
 * and scale setters pass their result to the engine through ApplyScale.
 */
#include "battle_client/battle_timer.h"

#include <utility>

#include "engine/objects/time.h"

namespace {

using engine::Time;

struct State {
    bool ispausetimer = false, ispaused = false, isbattletimepaused = false;
    float scale = 1;
    /// The game time at which the running pause began, and the sum of the finished ones.
    float pausedBattleTime = 0, pausedBattleTimeTotal = 0;
    int64_t currFrameCount = 0;
    float currRealTime = 0, deltaRealTime = 0;
} state;

const State& Sampled() {
    // Only a frame's first read samples, so later reads in it agree. Reads in frames 10 and 13
    // give a delta over all three frames.
    if (std::exchange(state.currFrameCount, Time::Frame()) != Time::Frame()) {
        const float lastRealTime = std::exchange(state.currRealTime, Time::Real());
        state.deltaRealTime = state.currRealTime - lastRealTime;
    }
    return state;
}

void ApplyScale() { Time::SetScale(state.ispaused ? 0 : state.scale); }

}  // namespace

float BiTimer::GetTime() { return state.ispausetimer ? Time::Now() : GetRealTime(); }

float BiTimer::GetDeltaTime() { return state.ispausetimer ? Time::Delta() : GetRealDeltaTime(); }

float BiTimer::GetBattleTime() {
    if (!state.ispausetimer) return GetRealTime();
    // Paused at 10 and resumed at 14, the total is 4: the result stays 10 during the pause and is
    // 16 at game time 20.
    return (state.isbattletimepaused ? state.pausedBattleTime : Time::Now()) -
           state.pausedBattleTimeTotal;
}

float BiTimer::GetBattleDeltaTime() {
    return state.ispausetimer && state.isbattletimepaused ? 0 : GetDeltaTime();
}

float BiTimer::GetRealTime() { return Sampled().currRealTime; }

float BiTimer::GetRealDeltaTime() { return Sampled().deltaRealTime; }

bool BiTimer::IsPauseTimer() { return state.ispausetimer; }

void BiTimer::SetIsPauseTimer(bool on) {
    state.ispausetimer = on;
    // Moves the sample up to now, so the next delta doesn't reach back over the time spent on the
    // game clock.
    if (!on) state.currRealTime = Time::Real();
}

bool BiTimer::IsPaused() { return state.ispaused; }

void BiTimer::SetIsPaused(bool paused) {
    state.ispaused = paused;
    ApplyScale();
}

float BiTimer::TimeScale() { return state.scale; }

void BiTimer::SetTimeScale(float scale) {
    state.scale = scale;
    ApplyScale();
}

bool BiTimer::IsBattleTimePaused() { return state.isbattletimepaused; }

void BiTimer::SetIsBattleTimePaused(bool paused) {
    // A repeated pause must not move the start, or the time paused so far would drop out of the
    // total.
    if (std::exchange(state.isbattletimepaused, paused) == paused) return;
    if (!paused) state.pausedBattleTimeTotal += Time::Now() - state.pausedBattleTime;
    state.pausedBattleTime = paused ? Time::Now() : 0;
}

void BiTimer::Reset() {
    state = {};
    ApplyScale();
}
