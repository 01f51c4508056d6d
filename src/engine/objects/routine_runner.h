// Holds the started routines and resumes them, in the order they were started. Internal to the
// engine.
#pragma once

#include <string_view>

#include "engine/objects/routine.h"

namespace engine {

class Component;

class RoutineRunner {
public:
    static RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
    /// An empty name stops all of the owner's.
    static void Stop(const Component& owner, std::string_view name);
    static void ResumeDue();
    /// Frees the routines that have stopped, while their owners still exist.
    static void Sweep();

private:
    friend struct Routine::promise_type;
    static void Resume(RunningRoutine& routine);
    static Routine::Wait WaitForTime(RunningRoutine& routine, float seconds, bool scaled);
};

}  // namespace engine
