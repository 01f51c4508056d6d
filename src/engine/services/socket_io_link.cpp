#include "engine/services/socket_io_link.h"

#include <algorithm>

#include "engine/services/socket_io_client.h"

namespace engine {
namespace {

using core::SocketIoPacket;
using Type = SocketIoPacket::Type;
using std::chrono::milliseconds;

/// From this version on the server pings, and the client asks for the root namespace.
constexpr int kServerPingsSince = 4;
/// An Engine.IO message that carries a Socket.IO event.
constexpr std::string_view kEventStart = "42";

/// The event's name as far as `head` tells it: after the packet type, a namespace and an
/// acknowledgement id, `["` and the name. Null when `head` is no event's start.
std::optional<std::string_view> NameIn(std::string_view head, bool& complete) {
    complete = false;
    if (!head.starts_with(kEventStart)) {
        if (kEventStart.starts_with(head)) return std::string_view();
        return std::nullopt;
    }
    size_t at = kEventStart.size();
    if (at < head.size() && head[at] == '/') {
        at = head.find(',', at);
        if (at == std::string_view::npos) return std::string_view();
        ++at;
    }
    while (at < head.size() && head[at] >= '0' && head[at] <= '9') ++at;
    for (const char expected : {'[', '"'}) {
        if (at == head.size()) return std::string_view();
        if (head[at++] != expected) return std::nullopt;
    }
    const size_t end = head.find('"', at);
    complete = end != std::string_view::npos;
    const std::string_view name = head.substr(at, complete ? end - at : std::string_view::npos);
    // Names are plain words.
    if (name.find('\\') != std::string_view::npos) return std::nullopt;
    return name;
}

}  // namespace

std::shared_ptr<SocketIoLink> SocketIoLink::Start(Plan plan, std::weak_ptr<Listener> listener) {
    const auto link = std::make_shared<SocketIoLink>();
    link->plan_ = std::move(plan);
    link->listener_ = std::move(listener);
    link->lane_ = std::make_shared<core::MainThread::Lane>([weak = std::weak_ptr(link)] {
        if (const auto self = weak.lock()) self->OnFlooded();
    });
    // Timers and the socket may refer to the link plainly: it lives until `Close` has released
    // them.
    SocketThread::Post([link] {
        link->deadline_ =
            SocketThread::After(link->plan_.delay, [self = link.get()] { self->Connect(); });
    });
    return link;
}

void SocketIoLink::Send(const SocketIoPacket& packet) {
    SocketThread::Post([self = shared_from_this(), frame = packet.Encode()]() mutable {
        if (self->socket_) self->socket_->Send(std::move(frame));
    });
}

void SocketIoLink::ExpectAnswerWithin(std::optional<std::chrono::milliseconds> delay,
                                      std::string subject, std::function<void()> on_due) {
    SocketThread::Post([self = shared_from_this(), delay, subject = std::move(subject),
                        on_due = std::move(on_due)]() mutable {
        if (!self->socket_) return;
        if (!delay) return self->answer_deadline_.reset();
        self->awaited_subject_ = std::move(subject);
        self->AwaitAnswer(std::chrono::steady_clock::now() + *delay, std::move(on_due));
    });
}

bool SocketIoLink::MayBeAnswer(std::string_view head, std::string_view subject) {
    bool complete = false;
    const auto name = NameIn(head.substr(0, kNameBytes), complete);
    if (!name) return false;
    if (complete) return SocketIoClient::SubjectOf(*name) == subject;
    if (head.size() >= kNameBytes) return false;
    // Two words name the direction, and the subject follows.
    const size_t first = name->find('_');
    const size_t second = first == std::string_view::npos ? first : name->find('_', first + 1);
    if (second == std::string_view::npos) return true;
    return subject.starts_with(name->substr(second + 1));
}

void SocketIoLink::AwaitAnswer(std::chrono::steady_clock::time_point due,
                               std::function<void()> on_due) {
    // A long answer on a slow link is not a silent one, but a link that trickles a byte now and
    // then is no better, and neither is one that brings other messages instead, whole or in part.
    // The WebSocket bounds a message, and so the wait.
    const bool answer_arriving =
        unfinished_bytes_ > 0 && MayBeAnswer(unfinished_head_, awaited_subject_);
    const auto until = answer_arriving
                           ? std::max(due, std::min(due + TimeFor(unfinished_bytes_),
                                                    last_arrival_ + plan_.answer_timeout))
                           : due;
    const auto now = std::chrono::steady_clock::now();
    if (now < until) {
        answer_deadline_ = SocketThread::After(
            std::chrono::ceil<std::chrono::milliseconds>(until - now),
            [this, due, on_due = std::move(on_due)] { AwaitAnswer(due, on_due); });
        return;
    }
    // In the lane of the events, after those that came before.
    core::MainThread::Post(lane_, 0, [listener = listener_, on_due = std::move(on_due)] {
        if (listener.lock()) on_due();
    });
}

std::chrono::steady_clock::duration SocketIoLink::TimeFor(uint64_t bytes) const {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(double(bytes) /
                                      double(std::max<size_t>(plan_.slowest_rate, 1))));
}

void SocketIoLink::Close() {
    // No `Disconnect` packet is sent: servers drop the events that arrive together with one.
    SocketThread::Post([self = shared_from_this()] { self->Release(); });
}

void SocketIoLink::Connect() {
    Report({Type::Open});
    if (!plan_.url) return Fail("malformed address");
    deadline_ = SocketThread::After(plan_.timeout, [this] { Fail("connection timed out"); });
    socket_ = WebSocket::Open(*plan_.url, {std::bind_front(&SocketIoLink::OnFrame, this),
                                           std::bind_front(&SocketIoLink::OnArriving, this),
                                           std::bind_front(&SocketIoLink::Fail, this)});
}

void SocketIoLink::OnFrame(const std::string& frame) {
    last_frame_ = std::chrono::steady_clock::now();
    unfinished_bytes_ = 0;
    unfinished_head_.clear();
    if (connected_) ExpectSignOfLife();
    auto packet = SocketIoPacket::Decode(frame);
    if (!packet) return;
    switch (packet->type) {
        case Type::Open: return OnHandshake(*packet);
        case Type::Ping: return Write(Type::Pong);
        case Type::Pong: return;
        case Type::Connect:
            if (std::exchange(connected_, true)) return;
            ExpectSignOfLife();
            return Report(std::move(*packet));
        case Type::Event: {
            const size_t weight = frame.size() + kEventCost;
            if (*backlog_ + weight > plan_.largest_backlog) return Fail(std::string(kFlooded));
            return Report(std::move(*packet), weight);
        }
        case Type::Close: return Fail("closed by the server");
        case Type::Disconnect:
        case Type::Error: return End(std::move(*packet));
    }
}

void SocketIoLink::OnArriving(size_t bytes, std::string_view message) {
    const auto now = std::chrono::steady_clock::now();
    last_arrival_ = now;
    unfinished_bytes_ += bytes;
    if (unfinished_head_.size() < kNameBytes) unfinished_head_ = message.substr(0, kNameBytes);
    if (!connected_) return;
    // A long message that keeps the slowest rate is a sign of life, a trickle is not.
    const auto heartbeat = ping_interval_ + ping_timeout_;
    const auto until =
        std::min(now + heartbeat, last_frame_ + heartbeat + TimeFor(unfinished_bytes_));
    deadline_ = SocketThread::After(
        std::max(std::chrono::ceil<std::chrono::milliseconds>(until - now), milliseconds(0)),
        [this] { Fail("ping timed out"); });
}

void SocketIoLink::OnHandshake(const SocketIoPacket& open) {
    ping_interval_ = std::chrono::milliseconds(open.ping_interval_ms);
    ping_timeout_ = std::chrono::milliseconds(open.ping_timeout_ms);
    if (plan_.engine_io_version >= kServerPingsSince) {
        Write(Type::Connect);
    } else {
        SendPingLater();
    }
}

void SocketIoLink::SendPingLater() {
    next_ping_ = SocketThread::After(ping_interval_, [this] {
        Write(Type::Ping);
        SendPingLater();
    });
}

void SocketIoLink::ExpectSignOfLife() {
    deadline_ =
        SocketThread::After(ping_interval_ + ping_timeout_, [this] { Fail("ping timed out"); });
}

void SocketIoLink::Write(Type type) { socket_->Send(SocketIoPacket{type}.Encode()); }

void SocketIoLink::Fail(const std::string& reason) { End({Type::Error, reason}); }

void SocketIoLink::End(SocketIoPacket last) {
    Release();
    Report(std::move(last));
}

void SocketIoLink::Release() {
    deadline_.reset();
    next_ping_.reset();
    answer_deadline_.reset();
    if (const auto socket = std::exchange(socket_, nullptr)) socket->Close();
}

void SocketIoLink::OnFlooded() {
    SocketThread::Post([self = shared_from_this()] { self->Release(); });
    if (const auto callback = listener_.lock()) (*callback)({Type::Error, std::string(kFlooded)});
}

void SocketIoLink::Report(SocketIoPacket packet, size_t weight) {
    *backlog_ += weight;
    // An event may cost its reading and its handling.
    const uint64_t most = packet.type == Type::Event ? weight + plan_.event_work : 0;
    core::MainThread::Post(
        lane_, most,
        [listener = listener_, packet = std::move(packet), backlog = backlog_, weight] {
            *backlog -= weight;
            core::MainThread::Spend(weight);
            if (const auto callback = listener.lock()) (*callback)(packet);
        });
}

}  // namespace engine
