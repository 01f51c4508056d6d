// Work that spans frames, written as a coroutine:
//
//     Routine Logo::Play() {
//         co_await Seconds(1.5f);
//         co_await Until([&] { return loaded_; });
//         co_await FadeOut();  // Another routine, run in place.
//     }
//
// Parameters live as long as the routine, so take them by value, and never make a capturing lambda
// a routine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

// What a routine can wait for. Each takes at least one frame, except a condition that holds
// already.
struct NextFrame {};
struct Seconds {
    explicit Seconds(float seconds) : seconds(seconds) {}
    float seconds;
};
/// Unaffected by the time scale.
struct RealSeconds {
    explicit RealSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};
struct Until {
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}
    std::function<bool()> condition;
};

/// A started routine, to wait for or to stop.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine_(std::move(routine)) {}

    bool IsRunning() const;
    /// A piece that is running at this moment finishes first.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine_;
};

/// Does nothing until it is given to `Component::StartRoutine` or awaited by another routine. An
/// exception ends it and those waiting in place for it, with a log line.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Wait {
        bool ready;
        bool await_ready() const { return ready; }
        void await_suspend(Frame) const {}
        void await_resume() const {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Wait await_transform(NextFrame);
        Wait await_transform(Seconds wait);
        Wait await_transform(RealSeconds wait);
        Wait await_transform(Until wait);
        Wait await_transform(RoutineHandle other);
        Wait await_transform(Routine inner);
    };

    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineRunner;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

}  // namespace engine
