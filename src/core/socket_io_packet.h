// The text frames of Socket.IO over a WebSocket, for clients and servers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// One frame of the root namespace, in Engine.IO 3 or 4. Acknowledgements and binary attachments
/// are not supported.
struct SocketIoPacket {
    enum class Type {
        /// The server's first frame: `text` is the session id, and the two ping times are set.
        Open,
        Close,
        /// Sent by the server in Engine.IO 4 and by the client in 3.
        Ping,
        Pong,
        /// In 4 the client asks and the server answers with a socket id in `text`. In 3 the server
        /// sends it unasked.
        Connect,
        Disconnect,
        /// `text` is the event's name.
        Event,
        /// A refused `Connect`; `text` says why.
        Error,
    };

    static SocketIoPacket Event(std::string name, std::string argument) {
        return {Type::Event, std::move(name), {std::move(argument)}};
    }

    /// Nothing for a malformed frame, one nested more than 32 levels deep, one of another
    /// namespace, or one of a type not listed above.
    static std::optional<SocketIoPacket> Decode(std::string_view frame);
    std::string Encode() const;

    bool operator==(const SocketIoPacket&) const = default;

    Type type = Type::Event;
    std::string text;
    /// A received argument that is no string is given as its JSON text.
    std::vector<std::string> arguments;
    int ping_interval_ms = 0;
    int ping_timeout_ms = 0;
};

}  // namespace core
