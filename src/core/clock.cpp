/*
 * Serves elapsed time and date from one state behind a mutex: either a held reading, or real time
 * plus `lead`. `SetManual` switches between the two without a jump backwards, and `Advance` moves
 * whichever is in force. `Stopwatch` adds up differences of `Clock::Elapsed`, so it follows manual
 * stepping too.
 */
#include "core/clock.h"

#include <chrono>
#include <mutex>
#include <optional>

namespace core {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

constexpr uint32_t kFirstTickCount = 100'000'000;

DateTime SystemDate() {
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan{duration_cast<Ticks>(since_epoch).count()};
}

/// Both readings of the clock at one moment.
struct Reading {
    TimeSpan elapsed;
    DateTime date;
};

struct State {
    std::mutex mutex;
    /// Set while the clock is manual.
    std::optional<Reading> held;
    /// How far stepping has left the clock ahead of real time.
    TimeSpan lead;

    // Takes no lock. The caller holds `mutex`, which is not recursive, so `SetManual` calls this
    // and not `ReadLocked`.
    Reading Read() const {
        return held ? *held : Reading{Clock::RealElapsed() + lead, SystemDate() + lead};
    }
};

State state;

Reading ReadLocked() {
    const std::scoped_lock lock(state.mutex);
    return state.Read();
}

}  // namespace

TimeSpan Clock::Elapsed() { return ReadLocked().elapsed; }

uint32_t Clock::TickCount() {
    // 1.5 seconds give 100,001,500.
    return kFirstTickCount + static_cast<uint32_t>(Elapsed().ticks / kTicksPerMillisecond);
}

DateTime Clock::Now() { return UtcNow().ToLocalTime(); }

DateTime Clock::UtcNow() { return ReadLocked().date; }

TimeSpan Clock::RealElapsed() {
    // The first call sets the zero point.
    static const auto start = std::chrono::steady_clock::now();
    return {duration_cast<Ticks>(std::chrono::steady_clock::now() - start).count()};
}

void Clock::SetManual(bool manual) {
    const std::scoped_lock lock(state.mutex);
    // Besides sparing work, this keeps the `else` branch from reading an empty `held`.
    if (manual == state.held.has_value()) return;
    if (manual) {
        // Held on the next whole millisecond, so equal steps give equal tick counts in every run.
        Reading now = state.Read();
        // 5.3 ms becomes 6 ms, and exactly 5 ms also becomes 6. The date is left as it was.
        now.elapsed.ticks += kTicksPerMillisecond - now.elapsed.ticks % kTicksPerMillisecond;
        state.held = now;
    } else {
        // Held at 10 s while real time is at 4 s, the clock goes on with a lead of 6 s; at 12 s
        // the lead is -2 s.
        state.lead = state.held->elapsed - RealElapsed();
        state.held.reset();
    }
}

bool Clock::IsManual() {
    const std::scoped_lock lock(state.mutex);
    return state.held.has_value();
}

void Clock::Advance(TimeSpan span) {
    if (span.ticks <= 0) return;
    const std::scoped_lock lock(state.mutex);
    if (state.held) {
        state.held = Reading{state.held->elapsed + span, state.held->date + span};
    } else {
        state.lead = state.lead + span;
    }
}

Stopwatch Stopwatch::StartNew() {
    Stopwatch watch;
    watch.Start();
    return watch;
}

void Stopwatch::Start() {
    // A second start would otherwise overwrite `started_at_` and lose the time since the first.
    if (running_) return;
    started_at_ = Clock::Elapsed();
    running_ = true;
}

void Stopwatch::Stop() {
    // Read before `running_` is cleared, or the current stretch would not count.
    before_start_ = Elapsed();
    running_ = false;
}

TimeSpan Stopwatch::Elapsed() const {
    return running_ ? before_start_ + (Clock::Elapsed() - started_at_) : before_start_;
}

}  // namespace core
