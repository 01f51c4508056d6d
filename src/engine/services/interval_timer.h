// A timer that calls back on the main thread, once or repeatedly.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Follows `core::Clock` and ignores the time scale. It stops when it is destroyed, and its
/// callback may stop, restart or destroy it.
class IntervalTimer {
public:
    /// Replaces the alarm that is pending.
    void Start(double milliseconds, bool repeat, std::function<void()> callback);
    void Stop() { alarm_.reset(); }
    bool IsRunning() const;

    /// Calls each due timer once, the earliest first. `PumpServices` does this every frame.
    static void FireDue();

private:
    struct Alarm;
    static std::vector<std::weak_ptr<Alarm>> alarms_;

    std::shared_ptr<Alarm> alarm_;
};

}  // namespace engine
