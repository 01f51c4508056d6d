/*
 * Each alarm is a shared object that its timer owns and the static list only watches, so dropping
 * the timer's pointer cancels it. `FireDue` prunes that list, copies out what is due, sorts it and
 * only then calls back, so callbacks may start timers freely.
 */
#include "engine/services/interval_timer.h"

#include <algorithm>

#include "core/clock.h"
#include "core/log.h"

namespace engine {

struct IntervalTimer::Alarm {
    core::TimeSpan due;
    core::TimeSpan interval;
    bool repeat = false;
    std::function<void()> callback;
    bool spent = false;
};

std::vector<std::weak_ptr<IntervalTimer::Alarm>> IntervalTimer::alarms_;

void IntervalTimer::Start(double milliseconds, bool repeat, std::function<void()> callback) {
    const auto interval = core::TimeSpan::FromMilliseconds(milliseconds);
    alarm_ = std::make_shared<Alarm>(
        Alarm{core::Clock::Elapsed() + interval, interval, repeat, std::move(callback)});
    alarms_.push_back(alarm_);
}

bool IntervalTimer::IsRunning() const { return alarm_ && !alarm_->spent; }

void IntervalTimer::FireDue() {
    // Leaves only live alarms, so the lambdas below may dereference `lock()` unchecked.
    std::erase_if(alarms_,
                  [](const auto& alarm) { return alarm.expired() || alarm.lock()->spent; });

    const core::TimeSpan now = core::Clock::Elapsed();
    std::vector<std::weak_ptr<Alarm>> due;
    std::ranges::copy_if(alarms_, std::back_inserter(due),
                         [&](const auto& alarm) { return alarm.lock()->due <= now; });
    std::ranges::stable_sort(due, {}, [](const auto& alarm) { return alarm.lock()->due; });

    for (const auto& entry : due) {
        // Keeps the alarm alive while its own callback drops it; one that an earlier callback
        // stopped is skipped.
        const auto alarm = entry.lock();
        if (!alarm) continue;
        alarm->spent = !alarm->repeat;
        // Beats missed during a stall are skipped.
        alarm->due = alarm->due + alarm->interval;
        // Due at 100, every 50, with `now` at 230: 150 has passed too, so the next is 280.
        if (alarm->due <= now) alarm->due = now + alarm->interval;
        try {
            alarm->callback();
        } catch (const std::exception& error) {
            core::LogError("[Error] : {}", error.what());
        }
    }
}

}  // namespace engine
