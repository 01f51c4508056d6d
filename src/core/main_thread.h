// The queue through which socket and timer threads hand work to the main thread.
#pragma once

#include <functional>

namespace core {

class MainThread {
public:
    /// From any thread.
    static void Post(std::function<void()> work);
    /// Runs, in order, what was posted before this call; the frame loop does so once a frame. An
    /// error in one piece of work is logged. Returns how many ran.
    static int RunPosted();
    /// Drops the waiting work, at shutdown.
    static void Clear();
};

}  // namespace core
