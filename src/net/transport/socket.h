// A connected TCP socket whose operations any thread may start.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/bytes.h"

namespace NetworkLib {

class Socket;
using SocketPtr = std::shared_ptr<Socket>;

/// Callbacks run on the network threads, one at a time per socket, and never inside the call that
/// started the operation.
class Socket {
public:
    struct EndPoint {
        std::string ip;
        int port = 0;
    };
    /// Gets a socket, or null and the reason.
    using Connected = std::function<void(SocketPtr socket, std::string error)>;

    static void Connect(const std::string& host, int port, Connected done);

    virtual ~Socket() = default;

    /// Reads exactly `size` bytes, or gives nothing when the link ends first. One read at a time.
    virtual void Read(size_t size, std::function<void(std::optional<core::Bytes>)> done) = 0;
    /// Writes go out whole and in the order of the calls.
    virtual void Write(core::Bytes bytes, std::function<void(bool sent)> done) = 0;
    /// Takes `size` bytes without waiting, if that many have arrived and no read is pending.
    virtual std::optional<core::Bytes> TryRead(size_t size, bool peek) = 0;
    /// Earlier writes get a short while to go out first.
    virtual void Close() = 0;

    virtual EndPoint Local() const = 0;
    virtual EndPoint Remote() const = 0;
    virtual int Handle() const = 0;
};

/// Accepts connections for as long as it lives.
class Listener {
public:
    /// Port 0 picks a free one. Throws `core::Error` when the address cannot be bound.
    static std::unique_ptr<Listener> Open(const std::string& ip, int port, int backlog,
                                          Socket::Connected accepted);
    /// Waits for a running `accepted` call, so it must not be destroyed inside one.
    virtual ~Listener() = default;
    virtual int Port() const = 0;
};

}  // namespace NetworkLib
