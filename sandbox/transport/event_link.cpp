/*
 * Carries Socket.IO events over one web socket, for servers that derive from the link. `Attach`
 * hooks up the socket's callbacks and sends the Open frame, and once `Connect` has run, event
 * frames reach `OnEvent`. The callbacks own the link while the link holds the socket weakly, so
 * the two form no ownership cycle.
 */
#include "sandbox/transport/event_link.h"

#include "core/socket_io_packet.h"
#include "net/packet/json_form.h"

namespace sandbox {
namespace {

using core::SocketIoPacket;
using Type = SocketIoPacket::Type;

constexpr int kPingIntervalMs = 10'000;
constexpr int kPingTimeoutMs = 60'000;

}  // namespace

void EventLink::Attach(const WebRequest& handshake, const std::shared_ptr<WebSocket>& socket) {
    socket_ = socket;
    handshake_ = handshake;
    session_id_ = ObjectId::GenerateNewId().ToString();
    // A version 3 client sends the pings itself, while a version 4 client waits for the server's.
    server_pings_ = handshake.Field("EIO") != "3";
    // `shared_from_this` needs the link to be owned by a `shared_ptr` before `Attach` is called.
    socket->on_frame = std::bind_front(&EventLink::OnFrame, shared_from_this());
    socket->on_closed = std::bind_front(&EventLink::OnClosed, shared_from_this());
    Write(SocketIoPacket{Type::Open, session_id_, {}, kPingIntervalMs, kPingTimeoutMs}.Encode());
    heartbeat_ = EventLoop::Every(std::chrono::milliseconds(kPingIntervalMs), [this] {
        if (server_pings_) Write(SocketIoPacket{Type::Ping}.Encode());
        if (connected_) OnHeartbeat();
    });
    // Version 3 expects to be connected without asking; version 4 sends a Connect frame, which
    // `OnFrame` handles.
    if (!server_pings_) Connect();
}

void EventLink::Send(const NetworkLib::CPacketUnit& message) {
    SendText(message.Name(), NetworkLib::ToJsonString(message));
}

void EventLink::SendText(std::string_view event, std::string argument) {
    Write(SocketIoPacket::Event(std::string(event), std::move(argument)).Encode());
}

void EventLink::Cut() {
    if (const auto socket = socket_.lock()) socket->Close();
}

void EventLink::OnFrame(const std::string& frame) {
    const auto packet = SocketIoPacket::Decode(frame);
    if (!packet) return;
    switch (packet->type) {
        case Type::Ping: return Write(SocketIoPacket{Type::Pong}.Encode());
        case Type::Connect: return Connect();
        case Type::Close:
        case Type::Disconnect: return Cut();
        case Type::Event:
            if (!connected_) return;
            return OnEvent(packet->text, packet->arguments.empty() ? "" : packet->arguments[0]);
        default: return;
    }
}

void EventLink::Connect() {
    // A repeated Connect frame stops here, so `OnConnected` runs once per link.
    if (std::exchange(connected_, true)) return;
    Write(SocketIoPacket{Type::Connect, server_pings_ ? session_id_ : ""}.Encode());
    OnConnected(handshake_);
}

void EventLink::Write(std::string frame) {
    // A frame for a socket that is gone is dropped without an error.
    if (const auto socket = socket_.lock()) socket->Send(std::move(frame));
}

}  // namespace sandbox
