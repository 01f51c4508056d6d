// The one source of time, which a test can stop and step.
#pragma once

#include <cstdint>

#include "core/date_time.h"

namespace core {

/// Follows real time until `SetManual(true)`; from then on only `Advance` moves it. It never runs
/// backwards, and any thread may use it.
class Clock {
public:
    /// Monotonic time since the program started.
    static TimeSpan Elapsed();
    /// Milliseconds, wrapping at 32 bits. It starts far from zero, because callers use 0 for
    /// "never".
    static uint32_t TickCount();
    static DateTime Now();
    static DateTime UtcNow();

    /// Monotonic time that ignores manual stepping, for network time-outs.
    static TimeSpan RealElapsed();

    static void SetManual(bool manual);
    static bool IsManual();
    static void Advance(TimeSpan span);
};

/// Holds the clock still for as long as it lives.
class ManualClock {
public:
    ManualClock() : was_manual_(Clock::IsManual()) { Clock::SetManual(true); }
    ~ManualClock() { Clock::SetManual(was_manual_); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void AdvanceMilliseconds(double n) { Clock::Advance(TimeSpan::FromMilliseconds(n)); }
    void AdvanceSeconds(double n) { Clock::Advance(TimeSpan::FromSeconds(n)); }

private:
    bool was_manual_;
};

/// Adds up the `Clock` time that passes while it runs.
class Stopwatch {
public:
    static Stopwatch StartNew();

    void Start();
    void Stop();
    /// Stops and forgets the time so far.
    void Reset() { *this = {}; }
    void Restart() { *this = StartNew(); }

    bool IsRunning() const { return running_; }
    TimeSpan Elapsed() const;
    int64_t ElapsedMilliseconds() const { return Elapsed().ticks / kTicksPerMillisecond; }

private:
    TimeSpan before_start_;
    TimeSpan started_at_;
    bool running_ = false;
};

}  // namespace core
