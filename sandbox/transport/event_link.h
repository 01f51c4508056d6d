// The server's end of one Socket.IO connection, whose events are messages as JSON text.
#pragma once

#include "net/packet/packet_unit.h"
#include "sandbox/transport/event_loop.h"
#include "sandbox/transport/web_server.h"

namespace sandbox {

/// The socket keeps the link alive until the connection ends. A server derives from it.
class EventLink : public std::enable_shared_from_this<EventLink> {
public:
    virtual ~EventLink() = default;

    /// Speaks Engine.IO 3 or 4, as the handshake asks.
    void Attach(const WebRequest& handshake, const std::shared_ptr<WebSocket>& socket);

    void Send(const NetworkLib::CPacketUnit& message);
    void SendText(std::string_view event, std::string argument);
    /// As a lost connection, which the client tries to take up again.
    void Cut();

protected:
    virtual void OnConnected(const WebRequest& /*handshake*/) {}
    virtual void OnEvent(const std::string& event, const std::string& argument) = 0;
    /// Every few seconds, for a server that sends keep-alives of its own.
    virtual void OnHeartbeat() {}
    virtual void OnClosed() {}

private:
    void OnFrame(const std::string& frame);
    void Connect();
    void Write(std::string frame);

    std::weak_ptr<WebSocket> socket_;
    WebRequest handshake_;
    std::string session_id_;
    bool server_pings_ = true;
    bool connected_ = false;
    Timer heartbeat_;
};

}  // namespace sandbox
