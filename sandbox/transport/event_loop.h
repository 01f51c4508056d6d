// The one thread on which everything in the sandbox happens.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

namespace sandbox {

/// Dropping it cancels the work.
using Timer = std::shared_ptr<void>;

class EventLoop {
public:
    using Work = std::function<void()>;

    /// From any thread.
    static void Post(Work work);
    /// Both count real time.
    [[nodiscard]] static Timer After(std::chrono::milliseconds delay, Work work);
    [[nodiscard]] static Timer Every(std::chrono::milliseconds interval, Work work);

    /// Runs until SIGINT or SIGTERM, calling `after_each` between any two pieces of work. An error
    /// in one piece is logged.
    static void Run(const Work& after_each);

    static boost::asio::io_context& Io();
};

}  // namespace sandbox
