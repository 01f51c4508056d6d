/*
 * Carries a server event from the connection to its registered handler, or to a popup when that
 * cannot be done. A route attached to a connection listens both for the event and for its loss;
 * text that cannot be decoded and answers that never come are turned into a packet with
 * NOT_RESPONSE_PACKET, so all of them meet in Deliver. Deliver picks the handler, the common error
 * popup or a restart according to the route's options, and sends a reply that overran its budget
 * to Refuse. The free functions at the end are shared with the handlers.
 */
#include "handlers/reply.h"

#include "app/game_manager.h"
#include "connection/kept_texts.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "connection/socket_io_connection.h"
#include "core/log.h"
#include "core/main_thread.h"
#include "data/client/text_container.h"
#include "handlers/game_handlers.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"
#include "ui/wait_indicator.h"

using NetworkLib::CPacketUnit;

namespace {

constexpr int kTextUnknownError = 180000;

std::string DefaultTag(const CPacketUnit& reply) {
    return fmt::format("[Web] : {} = ", reply.Name());
}

/// The gate answers before the table of error texts is loaded.
std::string FatalErrorText(Protocol::ErrorNum error) {
    // A missing text is recognised by comparing with notfounderror. NOT_RESPONSE_PACKET then falls
    // back to kTextNoAnswer, and any other error to kTextUnknownError.
    const std::string text = CiTextContainer::GetErrorMsg(error);
    if (text != CiTextContainer::notfounderror) return text;
    return CiTextContainer::Get(
        error == Protocol::ErrorNum::NOT_RESPONSE_PACKET ? kTextNoAnswer : kTextUnknownError);
}

}  // namespace

void ReplyRoute::WatchForLoss(CltNet::SocketIoConnection& connection) const {
    if (options_.pushed) return;
    // The lambda holds a copy of the route, so the route object itself need not outlive this call.
    // Fatal is passed along with vital because a fatal reply must also be noticed when the link
    // drops.
    connection.SetUnansweredHandler(
        Event(), [route = *this] { route.Deliver(route.NoAnswer()); },
        options_.vital || options_.fatal, options_.fatal);
}

void ReplyRoute::AttachTo(CltNet::SocketIoConnection& connection) const {
    WatchForLoss(connection);
    // The route is copied but the connection is captured by reference, so it must still exist
    // whenever the event fires.
    connection.SetEventOn(
        Event(), [route = *this, &connection](auto& text) { route.Receive(connection, text); });
}

void ReplyRoute::Receive(CltNet::SocketIoConnection& connection, const std::string& text) const {
    // The handler may destroy the connection, so reading is its last use.
    Deliver(Read(connection, text));
}

void ReplyRoute::Deliver(const NetworkLib::PacketPtr& reply) const {
    core::MainThread::Spend(MessageWork::kReplyDelivered);
    try {
        if (!options_.own_log) Log(*reply);
        if (Succeeded(*reply) || options_.own_errors) {
            // A reply refused halfway leaves the player cache as it was. What players wrote is
            // bounded before any of it is kept.
            const bool handled = NiStub_G2C::ApplyWhole([&] {
                // The budget runs inside ApplyWhole so that its false result reaches ApplyWhole as
                // well, which then leaves the cache as it was.
                return MessageWork::HandleWithin(Event(), MessageWork::kLobbyReply, [&] {
                    KeepPlayersTexts(*reply);
                    handler_(reply);
                });
            });
            // The reply of no answer has no records to spend a budget on.
            if (!handled && reply->sError != Protocol::ErrorNum::NOT_RESPONSE_PACKET) Refuse();
        } else if (options_.fatal) {
            ShowErrorAndRestart(FatalErrorText(reply->sError));
        } else {
            NiStub_G2C::ShowError_Simple(reply->sError);
        }
    } catch (const std::exception& error) {
        core::LogError("[Error] : {} : {}", Event(), error.what());
        // An exception does not call the handler again, even with own_errors; the wait simply ends
        // unless the route is fatal.
        options_.fatal ? ShowErrorAndRestart(CiTextContainer::Get(kTextUnknownError))
                       : HideWaitIndicator();
    }
}

NetworkLib::PacketPtr ReplyRoute::Read(CltNet::SocketIoConnection& connection,
                                       const std::string& text) const {
    try {
        NetworkLib::PacketPtr reply = create_();
        connection.Decode(text, *reply);
        return reply;
    } catch (const std::exception& error) {
        core::LogError("[Error] : {} cannot be read : {}", Event(), error.what());
        // A packet that was only partly decoded is dropped, and a fresh one takes its place.
        return NoAnswer();
    }
}

// The nested Deliver cannot loop: its packet carries NOT_RESPONSE_PACKET, for which Deliver does
// not call Refuse a second time.
void ReplyRoute::Refuse() const {
    // A handler of its own errors ends its wait as for a lost reply.
    if (options_.own_errors) return Deliver(NoAnswer());
    const std::string text = CiTextContainer::Get(kTextAnswerRefused);
    if (options_.fatal) return ShowErrorAndRestart(text);
    NL_Simple::Instance()->Show({NL_Simple::SYSTEM, text});
    HideWaitIndicator();
}

// Built by the route's own factory, so the handler receives the message type it expects, with
// every field but the error at its default.
NetworkLib::PacketPtr ReplyRoute::NoAnswer() const {
    NetworkLib::PacketPtr reply = create_();
    reply->sError = Protocol::ErrorNum::NOT_RESPONSE_PACKET;
    return reply;
}

void ReplyRoute::Log(const CPacketUnit& reply) const {
    core::LogInfo("{}{}{}", options_.tag.empty() ? DefaultTag(reply) : std::string(options_.tag),
                  core::ToString(reply.sError), options_.details ? options_.details(reply) : "");
}

void LogReply(const CPacketUnit& reply) {
    core::LogInfo("{}{}", DefaultTag(reply), core::ToString(reply.sError));
}

void ShowErrorAndRestart(const std::string& text) {
    MeGM::ResponseWait()->SetMaintenance(false);
    HideWaitIndicator();
    NL_OK::Instance()->Show({NL_OK::PACKET_ERROR, text});
}

void CloseConnectionsAndRestart(Protocol::ErrorNum reason) {
    CiNetworkMgr::CloseConnections();
    NL_Simple::Instance()->Show(
        {NL_Simple::CONNECTION_CLOSED, CiTextContainer::GetErrorMsg(reason)});
}

void HideWaitIndicator() {
    // Does nothing while there is no game manager, through which the indicator is reached.
    if (MeGM::Instance()) MeGM::ResponseWait()->Hide();
}
