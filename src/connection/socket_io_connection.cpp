#include "connection/socket_io_connection.h"

#include "core/log.h"
#include "core/settings.h"
#include "engine/services/socket_io_client.h"
#include "net/packet/json_form.h"

namespace CltNet {

using engine::SocketIoClient;

void SocketIoConnection::Create(const std::string& url) {
    Close();
    awaited_.clear();
    engine::SocketIoOptions options{.reconnection_attempts = reconnection_attempts_};
    options.engine_io_version =
        core::Settings::Current().Integer("socket_io.engine_io_version", options.engine_io_version);
    m_Manager = SocketIoClient::Create(url, options);
    m_Manager->On("error",
                  [tag = error_tag_](auto& reason) { core::LogError("{}{}", tag, reason); });
    m_Manager->Open();
}

void SocketIoConnection::Close() {
    if (m_Manager) m_Manager->Close();
}

bool SocketIoConnection::IsOpen() const {
    return m_Manager && m_Manager->GetState() == SocketIoClient::State::Open;
}

void SocketIoConnection::SetEventOn(std::string_view event, Callback callback) {
    if (m_Manager) m_Manager->On(std::string(event), std::move(callback));
}

void SocketIoConnection::SetLossHandler(std::string_view reply, std::function<void()> on_lost) {
    bool& awaited = awaited_[std::string(SocketIoClient::SubjectOf(reply))];
    SetEventOn(reply, [&awaited](auto&) { awaited = false; });
    SetEventOn("disconnect", [&awaited, on_lost = std::move(on_lost)](auto&) {
        if (std::exchange(awaited, false)) on_lost();
    });
}

void SocketIoConnection::SendPacket(NetworkLib::CPacketUnit& message) {
    const auto watched = awaited_.find(std::string(SocketIoClient::SubjectOf(message.Name())));
    if (watched != awaited_.end()) watched->second = true;
    if (m_Manager) m_Manager->Emit(std::string(message.Name()), ToJsonString(message));
}

std::string SocketIoConnection::ToJsonString(const NetworkLib::CPacketUnit& message) {
    return NetworkLib::ToJsonString(message);
}

void SocketIoConnection::Decode(const std::string& text, NetworkLib::CPacketUnit& into) {
    ReadJsonText(text, into, NetworkLib::JsonForm::Lobby, NetworkLib::NullRecords::Drop);
}

}  // namespace CltNet
