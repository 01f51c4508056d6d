// One try at a Socket.IO connection, from the handshake to its loss.
#pragma once

#include <atomic>
#include <cstdint>

#include "core/main_thread.h"
#include "core/socket_io_packet.h"
#include "engine/services/web_socket.h"

namespace engine {

/// It works on the socket thread, so that heartbeats go on while a frame takes long. It is called
/// from, and reports to, the main thread.
class SocketIoLink : public std::enable_shared_from_this<SocketIoLink> {
public:
    struct Plan {
        /// Complete with the handshake's path and query. Nothing makes the try fail.
        std::optional<core::Url> url;
        int engine_io_version = 0;
        /// The pause before the try, and the time that it may take.
        std::chrono::milliseconds delay{}, timeout{};
        /// In bytes, as `SocketIoOptions::largest_backlog`.
        size_t largest_backlog = 0;
        /// As `SocketIoOptions::answer_timeout` and `slowest_rate`.
        std::chrono::milliseconds answer_timeout{};
        size_t slowest_rate = 1;
        /// As `SocketIoOptions::event_work`.
        uint64_t event_work = 0;
    };
    /// What an event weighs in the backlog besides its bytes: the work of handing it over. Its
    /// weight is what its reading costs the frame (`core::MainThread`), besides its handling.
    static constexpr size_t kEventCost = 256;
    /// The first bytes of a message that tell its event's name, as far as an answer is awaited.
    static constexpr size_t kNameBytes = 256;

    /// Gets `Open` when the try begins, `Connect` when it succeeds, and each `Event`. The last one
    /// is `Disconnect` if the server ended the session, or else `Error` with the reason.
    using Listener = std::function<void(const core::SocketIoPacket&)>;

    /// The link holds `listener` weakly, and reports only while it exists. From the main thread,
    /// which takes the reports as a lane of messages (`core::MainThread`); a link that the frames
    /// leave behind for too long counts as lost, with the reason `kFlooded`.
    static std::shared_ptr<SocketIoLink> Start(Plan plan, std::weak_ptr<Listener> listener);
    static constexpr std::string_view kFlooded = "too far behind the server";

    void Send(const core::SocketIoPacket& packet);
    /// Hands `on_due` to the main thread once `delay` has passed, unless this is called again
    /// first. While a message is still arriving then that may be the answer, an event whose
    /// subject is `subject` (`SocketIoClient::SubjectOf`), it waits longer: until nothing has come
    /// for `answer_timeout`, but no longer than the bytes of that message take at `slowest_rate`,
    /// so at most what a message of the largest size takes. A message is the answer only as long
    /// as its first bytes may name it, which they do within `kNameBytes`; others do not count,
    /// whole or arriving, however many come. It comes after the events that came before, so an
    /// answer that came in time is taken first, even when the main thread was busy. None cancels
    /// it.
    void ExpectAnswerWithin(std::optional<std::chrono::milliseconds> delay,
                            std::string subject = {}, std::function<void()> on_due = {});
    /// Whether a message whose first bytes are `head` may be an event of `subject`.
    static bool MayBeAnswer(std::string_view head, std::string_view subject);
    /// Has to be called, also after a loss.
    void Close();

private:
    void Connect();
    void OnFrame(const std::string& frame);
    void OnArriving(size_t bytes, std::string_view message);
    /// On the main thread: the frames have left the link behind for too long.
    void OnFlooded();
    void AwaitAnswer(std::chrono::steady_clock::time_point due, std::function<void()> on_due);
    /// What `bytes` take at the slowest rate.
    std::chrono::steady_clock::duration TimeFor(uint64_t bytes) const;
    void OnHandshake(const core::SocketIoPacket& open);
    void SendPingLater();
    void ExpectSignOfLife();
    void Write(core::SocketIoPacket::Type type);
    void Fail(const std::string& reason);
    void End(core::SocketIoPacket last);
    void Release();
    void Report(core::SocketIoPacket packet, size_t weight = 0);

    Plan plan_;
    std::weak_ptr<Listener> listener_;
    std::shared_ptr<WebSocket> socket_;
    bool connected_ = false;
    std::chrono::milliseconds ping_interval_{}, ping_timeout_{};
    SocketThread::Timer deadline_;
    SocketThread::Timer next_ping_;
    SocketThread::Timer answer_deadline_;
    /// When bytes last came, and when the last whole frame did.
    std::chrono::steady_clock::time_point last_arrival_, last_frame_;
    /// Of the message after the last whole frame: its size, and its first `kNameBytes`.
    uint64_t unfinished_bytes_ = 0;
    std::string unfinished_head_;
    /// Of the answer awaited.
    std::string awaited_subject_;
    /// The main thread's lane for the reports, which it alone uses.
    std::shared_ptr<core::MainThread::Lane> lane_;
    /// The weight of the reports that the main thread has not taken yet.
    std::shared_ptr<std::atomic<size_t>> backlog_ = std::make_shared<std::atomic<size_t>>();
};

}  // namespace engine
