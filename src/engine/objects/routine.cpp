#include "engine/objects/routine.h"

#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/routine_runner.h"
#include "engine/objects/time.h"

namespace engine {

struct RunningRoutine {
    const Component* owner;
    std::string name;
    /// The started routine, then those it awaits in place; the last one is the one to resume.
    std::vector<Routine> stack;
    /// Not resumed again in this frame, nor while `due` is set and false.
    int64_t suspended_in = 0;
    std::function<bool()> due;
    bool entered_inner = false;
    bool executing = false;
    bool stopped = false;

    // Inner routines may refer to their callers' locals, so they go first.
    ~RunningRoutine() {
        due = nullptr;
        while (!stack.empty()) stack.pop_back();
    }
};

namespace {

/// Absorbs the rounding of summed frame times, so that a wait ends on the frame it is due.
constexpr double kTimeTolerance = 1e-6;

std::vector<std::shared_ptr<RunningRoutine>> routines;

Routine::Wait Suspend(RunningRoutine& routine, std::function<bool()> due) {
    routine.due = std::move(due);
    return {false};
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = routine_.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto routine = routine_.lock()) routine->stopped = true;
}

using Promise = Routine::promise_type;

Routine::Wait Promise::await_transform(NextFrame) { return Suspend(*running, nullptr); }

Routine::Wait Promise::await_transform(Seconds wait) {
    return RoutineRunner::WaitForTime(*running, wait.seconds, true);
}

Routine::Wait Promise::await_transform(RealSeconds wait) {
    return RoutineRunner::WaitForTime(*running, wait.seconds, false);
}

Routine::Wait Promise::await_transform(Until wait) {
    if (!running->stopped && wait.condition()) return {true};
    return Suspend(*running, std::move(wait.condition));
}

Routine::Wait Promise::await_transform(RoutineHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

Routine::Wait Promise::await_transform(Routine inner) {
    running->stack.push_back(std::move(inner));
    running->entered_inner = true;
    return Suspend(*running, nullptr);
}

Routine::Wait RoutineRunner::WaitForTime(RunningRoutine& routine, float seconds, bool scaled) {
    const double end = Time::PreciseNow(scaled) + seconds - kTimeTolerance;
    return Suspend(routine, [=] { return Time::PreciseNow(scaled) >= end; });
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, std::string_view name) {
    const auto running = std::make_shared<RunningRoutine>();
    running->owner = &owner;
    running->name = name;
    running->stack.push_back(std::move(routine));
    routines.push_back(running);
    Resume(*running);
    return RoutineHandle(running);
}

void RoutineRunner::Stop(const Component& owner, std::string_view name) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner && (name.empty() || routine->name == name))
            routine->stopped = true;
    }
}

void RoutineRunner::ResumeDue() {
    // By index, because a routine may start others.
    for (size_t i = 0; i < routines.size(); ++i) {
        RunningRoutine& routine = *routines[i];
        if (!routine.stopped && routine.suspended_in != Time::Frame()) Resume(routine);
    }
}

void RoutineRunner::Resume(RunningRoutine& routine) {
    routine.executing = true;
    const bool succeeded = routine.owner->Guarded([&] {
        if (routine.due && !routine.due()) return;
        routine.due = nullptr;
        while (!routine.stopped) {
            const Routine::Frame frame = routine.stack.back().frame_;
            frame.promise().running = &routine;
            frame.resume();
            if (frame.promise().error) std::rethrow_exception(frame.promise().error);
            if (frame.done()) {
                routine.stack.pop_back();
                if (routine.stack.empty()) routine.stopped = true;
            } else if (!std::exchange(routine.entered_inner, false)) {
                break;
            }
        }
    });
    if (!succeeded) routine.stopped = true;
    routine.suspended_in = Time::Frame();
    routine.executing = false;
}

void RoutineRunner::Sweep() {
    // Moved out first: freeing a routine's locals may start or stop others.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (routine->stopped && !routine->executing) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

}  // namespace engine
