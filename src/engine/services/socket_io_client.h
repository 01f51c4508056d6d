// A Socket.IO client over WebSocket: named events with text arguments, and reconnection.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/socket_io_packet.h"
#include "core/url.h"

namespace engine {

class SocketIoLink;

struct SocketIoOptions {
    /// 4, or 3 for Socket.IO 2 servers.
    int engine_io_version = 4;
    /// Tries after a loss or a failed first connect, before giving up. A link lost before it was
    /// of use counts as a failed try, and so does one dropped as flooded: so a server that
    /// drops, or floods, every connection that it accepts is given up after these tries as well.
    /// A link is of use once it has answered a request of the game's own, not one that the game
    /// sent in answer to the server, or once it has stayed up for `stays_up_after`; the loss of
    /// such a link starts the tries afresh, however soon it came.
    int reconnection_attempts = 3;
    /// How long a link that answers nothing, as while the player does nothing, has to stay up to
    /// be of use.
    std::chrono::milliseconds stays_up_after{60'000};
    /// For each try at a connection.
    std::chrono::milliseconds timeout{10'000};
    /// For an event that awaits an answer: from when it leaves, or when the answer to the event
    /// before it came. When it has passed and a message is still arriving whose first bytes may
    /// name the answer, again from that message's last bytes, but for no longer than its bytes
    /// take at `slowest_rate`. So a silent link is given up, and so is one that trickles a byte
    /// now and then or brings other messages instead, while a slow one that is bringing a long
    /// answer is given the time that it needs.
    std::chrono::milliseconds answer_timeout{30'000};
    /// Bytes a second: the pace that downloads are held to as well (`HttpPace`). It also holds for
    /// a message whose bytes take longer than the heartbeat to arrive.
    size_t slowest_rate = 1024;
    /// The most bytes of received events that may wait for the main thread, each counted with
    /// `kEventCost` more. A link that would pass it counts as lost, since the game cannot keep up
    /// with it. A server's answers and news come to a few kilobytes at a time.
    size_t largest_backlog = size_t{8} << 20;
    /// The most work (core/work_budget.h) that the handlers of one event may spend: a frame hands
    /// an event on only while it can still afford that and the event's weight in the backlog
    /// (`core::MainThread`). A link that the frames leave behind for too long counts as lost too.
    uint64_t event_work = 0;
    /// The pause before a try doubles from the first value up to the second.
    std::chrono::milliseconds reconnection_delay{1000};
    std::chrono::milliseconds reconnection_delay_max{5000};
    /// The share by which a pause may be longer or shorter.
    double randomisation = 0.5;
};

/// For the main thread, where handlers run too. A handler may close or drop the client.
///
/// Besides the server's events it raises "connecting" for the first try, "reconnect_attempt" and
/// "reconnecting" for each further one, "error" when a try fails, "connect" and then "reconnect"
/// when one succeeds, "disconnect" on a loss, and "reconnect_failed" on giving up. A session that
/// the server ends on purpose is not taken up again.
class SocketIoClient : public std::enable_shared_from_this<SocketIoClient> {
public:
    enum class State { Initial, Opening, Open, Reconnecting, Closed };
    static constexpr std::string_view kNoAnswer = "no answer";
    /// Gets the event's first argument, or an empty text.
    using Handler = std::function<void(const std::string& argument)>;

    /// The address's path is where the server listens, "/socket.io/" unless given.
    static std::shared_ptr<SocketIoClient> Create(std::string url, SocketIoOptions options = {});
    ~SocketIoClient();

    void On(const std::string& event, Handler handler);
    /// Extra parameters for every later handshake.
    void SetQuery(core::UrlFields query) { query_ = std::move(query); }

    void Open();
    /// Held until the connection is open, and dropped once it is closed.
    ///
    /// With `on_unanswered`, the event awaits an answer: an event of the same subject. When none
    /// has come within `answer_timeout` (see there), `on_unanswered` is called and the link counts
    /// as lost, as when its heartbeat stops: "disconnect" with the reason `kNoAnswer`, and a
    /// reconnection.
    void Emit(std::string event, std::string argument, std::function<void()> on_unanswered = {});
    /// What was emitted on the open connection still leaves. No handler is called afterwards.
    void Close();

    State GetState() const { return state_; }

    /// A request and its answer differ only in their first two words, which name the direction.
    static std::string_view SubjectOf(std::string_view event);
    /// Whether any client is opening or reconnecting.
    static bool AnyConnecting();
    /// The events of all clients that have been emitted and not answered yet.
    static std::vector<std::string> Unanswered();
    /// Gives closed clients a moment to send their last events, before the program ends.
    static void Shutdown();

private:
    /// An event that awaits its answer.
    struct Question {
        std::string subject;
        std::chrono::steady_clock::time_point due;
        std::function<void()> on_unanswered;
    };
    struct HeldEvent {
        core::SocketIoPacket packet;
        std::function<void()> on_unanswered;
        /// A request of the game's own, whose answer makes the link of use.
        bool asks = false;
    };

    SocketIoClient(std::string url, SocketIoOptions options);

    void Send(const core::SocketIoPacket& packet, std::function<void()> on_unanswered, bool asks);
    /// Whether the server's event answers a request of the game's own on the present link.
    bool Answers(std::string_view event) const;
    void RetireQuestion(std::string_view answer);
    /// Tells the link when the oldest question is due.
    void WatchOldestQuestion();
    /// The link counts as lost when the oldest question is still unanswered.
    void OnAnswerDue();
    void GiveUpOverdueQuestions();

    void StartLink(std::chrono::milliseconds delay);
    void DropLink();
    std::optional<core::Url> HandshakeUrl() const;
    std::chrono::milliseconds NextDelay() const;

    void OnPacket(const core::SocketIoPacket& packet);
    void OnTryBegun();
    void OnConnected();
    void OnLost(const std::string& reason);
    void CloseWith(const std::string& event);
    void Raise(const std::string& event, const std::string& argument = {});
    void SetState(State state);

    const std::string url_;
    const SocketIoOptions options_;
    core::UrlFields query_;
    std::map<std::string, std::vector<Handler>> handlers_;
    std::vector<HeldEvent> held_;
    /// Those sent on the present link, oldest first.
    std::deque<Question> questions_;
    State state_ = State::Initial;
    /// Failed tries since the last link that was of use.
    int attempts_ = 0;
    std::chrono::steady_clock::time_point connected_at_;
    /// The subjects of the game's own requests on the present link, until one is answered.
    std::vector<std::string> asked_;
    /// The present link has answered one of them.
    bool answered_ = false;
    /// A handler of the server's event runs: what it emits answers the server.
    bool answering_ = false;
    std::shared_ptr<SocketIoLink> link_;
    /// Exists once per link, so that a dropped link's late reports go nowhere.
    std::shared_ptr<std::function<void(const core::SocketIoPacket&)>> listener_;
};

}  // namespace engine
