// HTTP and WebSocket on one loopback port.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/url.h"

namespace sandbox {

inline constexpr char kLoopback[] = "127.0.0.1";

struct WebRequest {
    /// The query's value of that name, or an empty text.
    std::string Field(std::string_view name) const;

    /// Decoded, and starting with a slash.
    std::string path;
    core::UrlFields query;
    std::string body;
};

struct WebResponse {
    static WebResponse NotFound() { return {"not found", 404}; }

    std::string body;
    int status = 200;
};

/// An accepted WebSocket. It lives, with its callbacks, until either end closes it.
class WebSocket {
public:
    virtual ~WebSocket() = default;

    /// Frames leave in order, and not before the current piece of work has ended.
    virtual void Send(std::string frame) = 0;
    /// Drops the connection after the frames sent so far.
    virtual void Close() = 0;

    std::function<void(const std::string& frame)> on_frame;
    std::function<void()> on_closed;
};

class WebServer {
public:
    struct Routes {
        std::function<WebResponse(const WebRequest&)> answer;
        std::function<void(const WebRequest&, const std::shared_ptr<WebSocket>&)> upgraded;
    };

    /// Port 0 picks a free one. Throws `core::Error` when the port is taken.
    WebServer(int port, Routes routes);
    ~WebServer();

    int Port() const;

private:
    struct Acceptor;
    std::unique_ptr<Acceptor> acceptor_;
};

}  // namespace sandbox
