// What the gate, game and chat connections share: each message is a Socket.IO event that is named
// after its class and carries its JSON text.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services/socket_io_client.h"
#include "net/packet/packet_unit.h"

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
    /// Calls `on_unanswered` when a request that the player waits for behind the wait indicator, or
    /// any request of it when a scene `awaits` the reply, has gone without this reply for
    /// `answer_timeout`; the link is then dropped and reconnects. A `vital` reply is also given up
    /// when the link breaks between the request and the reply, which then never comes. Call it
    /// before the reply's own `SetEventOn`.
    void SetUnansweredHandler(std::string_view reply, std::function<void()> on_unanswered,
                              bool vital, bool awaited);
    /// Dropped before `Create`, and held while the connection is opening.
    virtual void SendPacket(NetworkLib::CPacketUnit& message);

    /// For the connections created from now on. Tests shorten it.
    static inline std::chrono::milliseconds answer_timeout =
        engine::SocketIoOptions{}.answer_timeout;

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
    struct Watch {
        std::function<void()> on_unanswered;
        /// A scene waits for it, whether or not the wait indicator shows.
        bool awaited_by_scene = false;
        /// Whether a request waits for it now.
        bool awaited = false;
    };
    /// The replies that are watched, by subject.
    std::map<std::string, Watch> watches_;
};

class CCltSocketIONet_Chat : public SocketIoConnection {
public:
    CCltSocketIONet_Chat() : SocketIoConnection(/*reconnection_attempts=*/60, "Error: chat : ") {}
};

}  // namespace CltNet
