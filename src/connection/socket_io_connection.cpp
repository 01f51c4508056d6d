/*
 * Carries packets over one Socket.IO client and keeps track of requests that still lack their
 * reply. Handlers belong to the client that `Create` builds, so they have to be set again after
 * each `Create`. `SetUnansweredHandler` and `SendPacket` meet in `watches_`, keyed by subject:
 * sending marks an entry as awaited, and the reply, the time limit or a broken link takes the mark
 * away.
 */
#include "connection/socket_io_connection.h"

#include "app/game_manager.h"
#include "connection/message_work.h"
#include "core/log.h"
#include "core/settings.h"
#include "engine/services/socket_io_client.h"
#include "net/packet/json_form.h"
#include "ui/wait_indicator.h"

namespace CltNet {
namespace {

using engine::SocketIoClient;

bool IsPlayerWaiting() { return MeGM::Instance() && MeGM::ResponseWait()->object().IsActive(); }

}  // namespace

void SocketIoConnection::Create(const std::string& url) {
    Close();
    // Handlers of the last client refer to entries of this map, so that client is closed before
    // the entries go.
    watches_.clear();
    engine::SocketIoOptions options{.reconnection_attempts = reconnection_attempts_,
                                    .answer_timeout = answer_timeout,
                                    .event_work = MessageWork::kLobbyEvent};
    options.engine_io_version =
        core::Settings::Current().Integer("socket_io.engine_io_version", options.engine_io_version);
    m_Manager = SocketIoClient::Create(url, options);
    m_Manager->On("error",
                  [tag = error_tag_](auto& reason) { core::LogError("{}{}", tag, reason); });
    // Opened last, so that an error during opening already finds its handler.
    m_Manager->Open();
}

void SocketIoConnection::Close() {
    if (m_Manager) m_Manager->Close();
}

bool SocketIoConnection::IsOpen() const {
    return m_Manager && m_Manager->GetState() == SocketIoClient::State::Open;
}

void SocketIoConnection::SetEventOn(std::string_view event, Callback callback) {
    // Without a client the handler is dropped, not kept for a later `Create`.
    if (m_Manager) m_Manager->On(std::string(event), std::move(callback));
}

void SocketIoConnection::SetUnansweredHandler(std::string_view reply,
                                              std::function<void()> on_unanswered, bool vital,
                                              bool awaited) {
    // Inserting into a `std::map` does not move its other entries, so the handlers can keep this
    // reference until `Create` clears the map.
    Watch& watch = watches_[std::string(SocketIoClient::SubjectOf(reply))];
    watch.on_unanswered = std::move(on_unanswered);
    watch.awaited_by_scene = awaited;
    SetEventOn(reply, [&watch](auto&) { watch.awaited = false; });
    if (!vital) return;
    SetEventOn("disconnect", [&watch](auto&) {
        // Taking the mark down while testing it gives up a request once, whichever of the broken
        // link and the time limit comes first.
        if (std::exchange(watch.awaited, false)) watch.on_unanswered();
    });
}

void SocketIoConnection::SendPacket(NetworkLib::CPacketUnit& message) {
    if (!m_Manager) return;
    std::function<void()> on_unanswered;
    // Request and reply are matched by their common subject. `find` adds no entry for a request
    // that nobody watches.
    const auto watched = watches_.find(std::string(SocketIoClient::SubjectOf(message.Name())));
    if (watched != watches_.end()) {
        Watch& watch = watched->second;
        watch.awaited = true;
        // Other requests have no time limit: a player who does not wait can go on.
        if (watch.awaited_by_scene || IsPlayerWaiting()) {
            on_unanswered = [&watch] {
                if (std::exchange(watch.awaited, false)) watch.on_unanswered();
            };
        }
    }
    // `on_unanswered` is empty here unless someone waits. The entry is marked as awaited all the
    // same, so a vital reply can still be given up on a disconnect.
    m_Manager->Emit(std::string(message.Name()), ToJsonString(message), std::move(on_unanswered));
}

std::string SocketIoConnection::ToJsonString(const NetworkLib::CPacketUnit& message) {
    return NetworkLib::ToJsonString(message);
}

void SocketIoConnection::Decode(const std::string& text, NetworkLib::CPacketUnit& into) {
    ReadJsonText(text, into, NetworkLib::JsonForm::Lobby, NetworkLib::NullRecords::Drop);
}

}  // namespace CltNet
