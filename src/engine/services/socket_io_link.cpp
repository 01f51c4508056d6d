#include "engine/services/socket_io_link.h"

#include <algorithm>

#include "core/main_thread.h"

namespace engine {
namespace {

using core::SocketIoPacket;
using Type = SocketIoPacket::Type;
using std::chrono::milliseconds;

/// From this version on the server pings, and the client asks for the root namespace.
constexpr int kServerPingsSince = 4;

}  // namespace

std::shared_ptr<SocketIoLink> SocketIoLink::Start(Plan plan, std::weak_ptr<Listener> listener) {
    const auto link = std::make_shared<SocketIoLink>();
    link->plan_ = std::move(plan);
    link->listener_ = std::move(listener);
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
                                      std::function<void()> on_due) {
    SocketThread::Post([self = shared_from_this(), delay, on_due = std::move(on_due)]() mutable {
        if (!self->socket_) return;
        if (!delay) return self->answer_deadline_.reset();
        self->AwaitAnswer(std::chrono::steady_clock::now() + *delay, std::move(on_due));
    });
}

void SocketIoLink::AwaitAnswer(std::chrono::steady_clock::time_point due,
                               std::function<void()> on_due) {
    // A long answer on a slow link is not a silent one, but a link that trickles a byte now and
    // then is no better, and neither is one that brings other messages instead. The WebSocket
    // bounds a message, and so the wait.
    const auto until = std::max(
        due, std::min(due + TimeFor(unfinished_bytes_), last_arrival_ + plan_.answer_timeout));
    const auto now = std::chrono::steady_clock::now();
    if (now < until) {
        answer_deadline_ = SocketThread::After(
            std::chrono::ceil<std::chrono::milliseconds>(until - now),
            [this, due, on_due = std::move(on_due)] { AwaitAnswer(due, on_due); });
        return;
    }
    core::MainThread::Post([listener = listener_, on_due = std::move(on_due)] {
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
            if (*backlog_ + weight > plan_.largest_backlog)
                return Fail("too far behind the server");
            return Report(std::move(*packet), weight);
        }
        case Type::Close: return Fail("closed by the server");
        case Type::Disconnect:
        case Type::Error: return End(std::move(*packet));
    }
}

void SocketIoLink::OnArriving(size_t bytes) {
    const auto now = std::chrono::steady_clock::now();
    last_arrival_ = now;
    unfinished_bytes_ += bytes;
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

void SocketIoLink::Report(SocketIoPacket packet, size_t weight) {
    *backlog_ += weight;
    core::MainThread::Post(
        [listener = listener_, packet = std::move(packet), backlog = backlog_, weight] {
            *backlog -= weight;
            if (const auto callback = listener.lock()) (*callback)(packet);
        });
}

}  // namespace engine
