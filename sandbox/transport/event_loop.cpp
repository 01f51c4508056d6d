/*
 * Runs work on one shared io_context: posted functions, timers and the handlers of whoever else
 * uses `Io`. A timer is a shared Alarm that its pending wait knows only weakly, so the caller's
 * Timer decides whether the work still happens. Run takes handlers one at a time until a signal
 * stops the context.
 */
#include "sandbox/transport/event_loop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include "core/error.h"
#include "core/log.h"

namespace sandbox {
namespace {

namespace asio = boost::asio;

struct Alarm {
    std::chrono::milliseconds delay;
    EventLoop::Work work;
    bool repeats;
    asio::steady_timer timer{EventLoop::Io()};
};

Timer Arm(const std::shared_ptr<Alarm>& alarm) {
    alarm->timer.expires_after(alarm->delay);
    alarm->timer.async_wait([weak = std::weak_ptr(alarm)](boost::system::error_code) {
        // Held here, because the work may drop its own timer.
        const auto due = weak.lock();
        if (!due) return;
        // Rearmed before the work, so a repeating alarm goes on even if the work throws. The next
        // delay counts from here, not from the end of the work.
        if (due->repeats) Arm(due);
        due->work();
    });
    return alarm;
}

}  // namespace

asio::io_context& EventLoop::Io() {
    // Never destroyed: network threads may still post to it while the program ends.
    static auto* const io = new asio::io_context;
    return *io;
}

void EventLoop::Post(Work work) { asio::post(Io(), std::move(work)); }

Timer EventLoop::After(std::chrono::milliseconds delay, Work work) {
    return Arm(std::shared_ptr<Alarm>(new Alarm{delay, std::move(work), false}));
}

Timer EventLoop::Every(std::chrono::milliseconds interval, Work work) {
    return Arm(std::shared_ptr<Alarm>(new Alarm{interval, std::move(work), true}));
}

void EventLoop::Run(const Work& after_each) {
    // The pending signal wait also keeps the context from running out of work, which would stop it
    // and end the loop.
    asio::signal_set signals(Io(), SIGINT, SIGTERM);
    signals.async_wait([](boost::system::error_code, int) { Io().stop(); });
    while (!Io().stopped()) {
        try {
            Io().run_one();
        } catch (const core::Error& error) {
            core::LogError("{}", error.what());
        }
        after_each();
    }
}

}  // namespace sandbox
