/*
 * Keeps three running totals in one `state`: real time since the last reset, scaled time, and the
 * part of scaled time already spent in fixed steps. `BeginFrame` moves the first two on, then
 * `NextFixedStep` is called until it returns false, so that the third catches up. They are
 * doubles, so that small deltas still count after a long run.
 */
#include "engine/objects/time.h"

#include <algorithm>
#include <utility>

#include "core/clock.h"

namespace engine {
namespace {

struct State {
    core::TimeSpan origin = core::Clock::Elapsed();
    double unscaled = 0, scaled = 0, fixed = 0;
    float delta = 0, unscaled_delta = 0, scale = 1;
    bool in_fixed_step = false;
    int64_t frame = 0;
    int target_frame_rate = 60;

    double Real() const { return (core::Clock::Elapsed() - origin).TotalSeconds(); }
} state;

}  // namespace

float Time::Delta() { return state.in_fixed_step ? kFixedStep : state.delta; }
float Time::Now() { return static_cast<float>(state.scaled); }
float Time::UnscaledDelta() { return state.unscaled_delta; }
float Time::Unscaled() { return static_cast<float>(state.unscaled); }
float Time::Real() { return static_cast<float>(state.Real()); }
int64_t Time::Frame() { return state.frame; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(0.f, scale); }
int Time::TargetFrameRate() { return state.target_frame_rate; }
void Time::SetTargetFrameRate(int frames_per_second) {
    state.target_frame_rate = std::max(1, frames_per_second);
}

void Time::Reset() { state = {}; }

void Time::BeginFrame() {
    const double now = state.Real();
    const double passed = now - std::exchange(state.unscaled, now);
    // A 2 second hitch at scale 0.5 adds min(2, 1/3) * 0.5, about 0.167, while the unscaled delta
    // stays 2.
    const double scaled = std::min<double>(passed, kLongestDelta) * state.scale;
    state.unscaled_delta = static_cast<float>(passed);
    state.delta = static_cast<float>(scaled);
    state.scaled += scaled;
    ++state.frame;
}

bool Time::NextFixedStep() {
    // What is left carries over: at 0.05 scaled seconds two steps run and 0.01 stays owed. The
    // call that returns false also switches `Delta` back to the frame's own.
    state.in_fixed_step = state.fixed + kFixedStep <= state.scaled;
    if (state.in_fixed_step) state.fixed += kFixedStep;
    return state.in_fixed_step;
}

double Time::PreciseNow(bool scaled) { return scaled ? state.scaled : state.unscaled; }

}  // namespace engine
