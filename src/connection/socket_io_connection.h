// What the gate, game and chat connections share: each message is a Socket.IO event that is named
// after its class and carries its JSON text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "net/packet/packet_unit.h"

namespace engine {
class SocketIoClient;
}

namespace CltNet {

class SocketIoConnection {
public:
    using Callback = std::function<void(const std::string& text)>;

    virtual ~SocketIoConnection() = default;

    /// Closes the last connection, whose handlers go with it, and opens a new one.
    virtual void Create(const std::string& url);
    void Close();
    /// Null before `Create`.
    const std::shared_ptr<engine::SocketIoClient>& Manager() const { return m_Manager; }
    bool IsOpen() const;

    void SetEventOn(std::string_view event, Callback callback);
    /// Calls `on_lost` when the link breaks between a request and that reply to it, which then
    /// never comes. Call it before the reply's own `SetEventOn`.
    void SetLossHandler(std::string_view reply, std::function<void()> on_lost);
    /// Dropped before `Create`, and held while the connection is opening.
    virtual void SendPacket(NetworkLib::CPacketUnit& message);

    static std::string ToJsonString(const NetworkLib::CPacketUnit& message);
    /// Throws `core::ParseError` for a text that is not such a message. A null record in a list
    /// is dropped as if it were absent, so that handlers, the cache and screens meet only records;
    /// one in `Slots` stays, as an empty place.
    virtual void Decode(const std::string& text, NetworkLib::CPacketUnit& into);
    template <typename T>
    NetworkLib::Shared<T> ToJsonObject(const std::string& text) {
        const auto message = NetworkLib::New<T>();
        Decode(text, *message);
        return message;
    }

protected:
    SocketIoConnection(int reconnection_attempts, std::string error_tag)
        : reconnection_attempts_(reconnection_attempts), error_tag_(std::move(error_tag)) {}

private:
    const int reconnection_attempts_;
    const std::string error_tag_;
    std::shared_ptr<engine::SocketIoClient> m_Manager;
    /// The replies that are watched for loss, by subject, and whether each is awaited now.
    std::map<std::string, bool> awaited_;
};

class CCltSocketIONet_Chat : public SocketIoConnection {
public:
    CCltSocketIONet_Chat() : SocketIoConnection(/*reconnection_attempts=*/60, "Error: chat : ") {}
};

}  // namespace CltNet
