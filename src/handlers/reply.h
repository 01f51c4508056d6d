// The opening that every reply shares: decode, log, check the error number, call the handler.
//
// A game-server handler lives in its feature's source and registers itself there:
//
//     void Response_G_C_ENHANCE_START(G_C_ENHANCE_START& reply) { ... }
//     REGISTER_REPLY(G_C_ENHANCE_START);
//     REGISTER_REPLY(G_C_LOGOUT, .own_errors = true);
//
// One that keeps its reply takes `const Shared<T>&` instead. A reply that cannot be read counts as
// the error `NOT_RESPONSE_PACKET`, and so does one whose handling spends its work budget
// (connection/message_work.h), though the player is told that the game could not take it in, since
// the server may have acted on the request. One that lacks a record which its handler uses is
// logged and dropped, and the wait indicator is hidden. Either leaves the player cache as it was
// before it
// (`NiStub_G2C::ApplyWhole`).
#pragma once

#include <source_location>
#include <string>
#include <string_view>

#include "connection/message_handler.h"
#include "core/format.h"

namespace CltNet {
class SocketIoConnection;
}

/// What a reply that never came, or that cannot be read, tells the player. It ships with the
/// program, since the gate may fall silent before the table pack has loaded.
inline constexpr int kTextNoAnswer = 390008;
/// What a reply that the client refuses once read tells the player: the server may have acted on
/// the request, and the next lobby entry shows what it holds.
inline constexpr int kTextAnswerRefused = 189010;

struct ReplyOptions {
    /// The event's name, where it is not the message's.
    std::string_view event;
    /// No log line is written for the handler.
    bool own_log = false;
    /// The handler is also called on an error, in place of the common error popup.
    bool own_errors = false;
    /// A scene waits for this reply, so a failure ends in a popup that restarts the game. Its
    /// request has the answer time limit even without the wait indicator.
    bool fatal = false;
    /// The game cannot go on without an answer, so one that is lost with the link counts as a
    /// failure. Every fatal reply is vital.
    bool vital = false;
    /// The server sends it unasked, so a request of its name, which answers it, waits for nothing.
    bool pushed = false;
    /// Logged before the error's name, in place of "[Web] : NAME = ".
    std::string_view tag;
    /// What to log after the error's name. Use `LOG_DETAILS`.
    std::string (*details)(const NetworkLib::CPacketUnit& reply) = nullptr;
};

/// One reply's way from its event to its handler.
class ReplyRoute {
public:
    template <typename T>
    static ReplyRoute To(auto handler, ReplyOptions options = {}) {
        if (options.event.empty()) options.event = T::kName;
        return {[]() -> NetworkLib::PacketPtr { return std::make_shared<T>(); },
                HandlerOf<T>(handler), options};
    }

    std::string_view Event() const { return options_.event; }
    /// A reply that is overdue, or lost with the link when it is vital, counts as the error
    /// `NOT_RESPONSE_PACKET`.
    void WatchForLoss(CltNet::SocketIoConnection& connection) const;
    /// Watches for its loss too.
    void AttachTo(CltNet::SocketIoConnection& connection) const;
    void Receive(CltNet::SocketIoConnection& connection, const std::string& text) const;

private:
    using Factory = NetworkLib::PacketPtr (*)();
    ReplyRoute(Factory create, MessageHandler handler, ReplyOptions options)
        : create_(create), handler_(std::move(handler)), options_(options) {}

    NetworkLib::PacketPtr Read(CltNet::SocketIoConnection& connection,
                               const std::string& text) const;
    NetworkLib::PacketPtr NoAnswer() const;
    /// For a reply read and then refused.
    void Refuse() const;
    void Deliver(const NetworkLib::PacketPtr& reply) const;
    void Log(const NetworkLib::CPacketUnit& reply) const;

    Factory create_;
    MessageHandler handler_;
    ReplyOptions options_;
};

/// Adds a route that `NiStub_G2C::Init` attaches to each new game-server connection.
/// `where` is the source that registers it, which a second route of the event names.
bool RegisterGameReply(ReplyRoute route,
                       std::source_location where = std::source_location::current());

inline bool Succeeded(const NetworkLib::CPacketUnit& reply) {
    return reply.sError == Protocol::ErrorNum::SUCCESS;
}
/// "[Web] : NAME = " and the error's name.
void LogReply(const NetworkLib::CPacketUnit& reply);
/// Ends the wait indicator's maintenance mode and shows a popup whose closing restarts the game.
void ShowErrorAndRestart(const std::string& text);
/// For a server that has ended the session. The restart waits for the popup that gives the reason.
void CloseConnectionsAndRestart(Protocol::ErrorNum reason);
void HideWaitIndicator();

/// Registers `Response_<Reply>`. Further arguments are members of `ReplyOptions`.
#define REGISTER_REPLY(Reply, ...)                          \
    [[maybe_unused]] static const bool registered_##Reply = \
        RegisterGameReply(ReplyRoute::To<Reply>(Response_##Reply, {__VA_ARGS__}))

/// For `ReplyOptions::details`, with `reply` in scope: LOG_DETAILS(G_C_X, ", {0}", reply.sInfo).
#define LOG_DETAILS(Reply, ...)                                \
    [](const NetworkLib::CPacketUnit& packet) {                \
        const auto& reply = static_cast<const Reply&>(packet); \
        return core::Format(__VA_ARGS__);                      \
    }
