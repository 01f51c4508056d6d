/*
 * Takes each request through the same steps: a planned fault first, then the server's own handler,
 * then the reply, and last the messages pushed meanwhile. A handler that throws gets its request
 * answered with an error instead, and what it had pushed is dropped. Open links are kept in one
 * list, which they join and leave by themselves.
 */
#include "sandbox/servers/lobby_link.h"

#include "core/log.h"
#include "core/text.h"
#include "sandbox/servers/probe.h"
#include "sandbox/state/store.h"

namespace sandbox {
namespace {

struct HeldPush {
    // Shared ownership keeps the receiving link alive until the push goes out, even if it closes
    // in the meantime.
    std::shared_ptr<EventLink> link;
    std::string event;
    std::string argument;
};

/// Set while a request is being handled.
std::optional<std::vector<HeldPush>> held_pushes;

/// "C_G_LOGIN" is answered by "G_C_LOGIN".
std::string ReplyNameOf(const std::string& request) {
    std::vector<std::string> words = core::Split(request, "_");
    // Only the first two words change places, so "C_CHAT_MESSAGE_SEND" gives
    // "CHAT_C_MESSAGE_SEND".
    if (words.size() > 1) std::swap(words[0], words[1]);
    return core::Join(words, "_");
}

}  // namespace

LobbyLink::LobbyLink() { All().push_back(this); }

LobbyLink::~LobbyLink() { std::erase(All(), this); }

std::vector<LobbyLink*>& LobbyLink::All() {
    static std::vector<LobbyLink*> links;
    return links;
}

void LobbyLink::Push(const CPacketUnit& message) {
    if (!held_pushes) return Send(message);
    held_pushes->push_back(
        {shared_from_this(), std::string(message.Name()), ToJsonString(message)});
}

void LobbyLink::OnEvent(const std::string& event, const std::string& argument) {
    if (const auto fault = Probe::Pass(event, argument)) {
        using enum Probe::Fault::Kind;
        if (fault->kind == Error) SendError(event, fault->error);
        if (fault->kind == Malformed) SendText(ReplyNameOf(event), "{\"sError\":");
        // Silence gets this far without sending anything. Cut alone goes on to the handler.
        if (fault->kind != Probe::Fault::Kind::Cut) return;
        EventLink::Cut();
    }
    held_pushes.emplace();
    try {
        if (const PacketPtr reply = Answer(event, argument)) Send(*reply);
        for (HeldPush& push : *held_pushes) push.link->SendText(push.event, push.argument);
    } catch (const Refusal& refusal) {
        // Handlers::Call refuses with this number when the table has no entry, so it is logged as
        // an error and not as an ordinary refusal.
        const bool unknown = refusal.error == ErrorNum::NOT_RESPONSE_PACKET;
        core::WriteLog(
            unknown ? core::LogLevel::Error : core::LogLevel::Info,
            event + (unknown ? " has no handler" : " refused: " + std::string(refusal.what())));
        SendError(event, refusal.error);
    } catch (const core::Error& error) {
        core::LogError("{} failed: {}", event, error.what());
        SendError(event, ErrorNum::INVALID_PARAM);
    }
    held_pushes.reset();
}

void LobbyLink::SendError(const std::string& request, ErrorNum error) {
    // Comes before the reply, so that changes made before the handler threw are not kept.
    Store::Rollback();
    CPacketUnit reply;
    reply.sError = error;
    SendText(ReplyNameOf(request), ToJsonString(reply));
}

}  // namespace sandbox
