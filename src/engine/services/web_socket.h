// WebSocket connections, plain or over TLS, and the one thread on which they all run.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/url.h"

namespace engine {

class SocketThread {
public:
    /// Dropping it, on the socket thread, cancels the call.
    using Timer = std::shared_ptr<void>;

    /// From any thread.
    static void Post(std::function<void()> work);
    /// Real time, whatever the game's clock does.
    [[nodiscard]] static Timer After(std::chrono::milliseconds delay, std::function<void()> work);
    /// Waits until closed connections have sent their last frames, or `limit` has passed.
    static void WaitForClosingSockets(std::chrono::milliseconds limit);
};

/// Used on the socket thread only, which is also where it calls back.
class WebSocket {
public:
    /// A longer message drops the link before it is read into memory. The heaviest honest one is
    /// a veteran's lobby entry, 5,000 cards and 20,000 items in 1.8 MB; this is four and a half
    /// times that, and as much as a link's backlog of events may hold (`SocketIoOptions`).
    static constexpr size_t kMaxMessageSize = size_t{8} << 20;

    struct Listener {
        std::function<void(const std::string& frame)> received;
        /// Bytes of a message have come, as many as `bytes`, and `message` is what has come of it
        /// so far: for each read, before `received` when the read finishes the message.
        std::function<void(size_t bytes, std::string_view message)> arriving;
        /// The connection could not be made or has broken. Nothing is called after this.
        std::function<void(const std::string& reason)> lost;
    };

    /// The server's certificate has to be valid for the host.
    static std::shared_ptr<WebSocket> Open(const core::Url& url, Listener listener);
    virtual ~WebSocket() = default;

    /// Only once the server has spoken.
    virtual void Send(std::string frame) = 0;
    /// Sends what is waiting, then closes. The listener hears nothing more.
    virtual void Close() = 0;
};

}  // namespace engine
