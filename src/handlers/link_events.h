// What the player sees when the link to the gate or the game server is made, lost or given up.
#pragma once

#include <string_view>

namespace CltNet {
class SocketIoConnection;
}

class LinkEvents {
public:
    /// The prefix is a literal that starts each log line.
    explicit LinkEvents(std::string_view log_prefix) : log_prefix_(log_prefix) {}

    void AttachTo(CltNet::SocketIoConnection& connection) const;

private:
    static void OnConnect();
    static void OnReconnecting();
    static void OnReconnectAttempt();
    static void OnReconnectFailed();

    std::string_view log_prefix_;
};
