/*
 * Implements sockets and listeners on Boost.Asio with a small shared thread pool. Each socket has
 * a strand on which its reads, queued writes and closing run one at a time; the public methods
 * post work to it. TryRead and Handle bypass the strand, so `handle_mutex_` guards the few fields
 * they use. Pending operations hold shared pointers to their socket or accept loop, which keeps it
 * alive until they complete.
 */
#include "net/transport/socket.h"

#include <sys/socket.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <mutex>

#include "core/error.h"

namespace NetworkLib {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

// The longest that Close waits for queued writes.
constexpr auto kTimeToFlush = std::chrono::seconds(2);
constexpr auto kPauseAfterFailedAccept = std::chrono::milliseconds(100);

// Two threads serve all sockets, so a callback that blocks holds up half of the pool. Handlers on
// one strand never overlap, while those of different strands may.
auto NewStrand() {
    static asio::thread_pool threads(2);
    return asio::make_strand(threads);
}

// `error` has to be a reference: callers fill it in the call that yields `end`, within the same
// argument list, and it is read only here, after that call.
Socket::EndPoint Describe(const tcp::endpoint& end, const error_code& error) {
    return error ? Socket::EndPoint{} : Socket::EndPoint{end.address().to_string(), end.port()};
}

/// Only its strand touches the Asio socket.
class TcpSocket final : public Socket, public std::enable_shared_from_this<TcpSocket> {
public:
    explicit TcpSocket(tcp::socket socket)
        : socket_(std::move(socket)),
          strand_(socket_.get_executor()),
          flush_timer_(strand_),
          handle_(socket_.native_handle()) {
        error_code error;
        local_ = Describe(socket_.local_endpoint(error), error);
        remote_ = Describe(socket_.remote_endpoint(error), error);
        // A tick's small frames should not wait for each other's acknowledgements.
        socket_.set_option(tcp::no_delay(true), error);
    }

    // Only one Read may be pending, since they share `incoming_`. The flag is set before posting,
    // so that TryRead refuses at once, and cleared before `done`, so that `done` may call TryRead
    // or Read. An error or a close gives `done` an empty optional.
    void Read(size_t size, std::function<void(std::optional<core::Bytes>)> done) override {
        SetReading(true);
        asio::post(strand_, [self = shared_from_this(), size, done = std::move(done)] {
            self->incoming_.resize(size);
            asio::async_read(
                self->socket_, asio::buffer(self->incoming_),
                [self, done](error_code error, size_t) {
                    self->SetReading(false);
                    done(error ? std::nullopt : std::optional(std::move(self->incoming_)));
                });
        });
    }

    void Write(core::Bytes bytes, std::function<void(bool)> done) override {
        asio::post(strand_, [self = shared_from_this(),
                             write = Pending{std::move(bytes), std::move(done)}]() mutable {
            // On the strand, a live queue means that a write is in progress, and its SendCallback
            // will reach the new entry. Otherwise this entry starts the chain; two overlapping
            // writes could mix their bytes.
            if (const auto queue = self->m_sendQueue.lock())
                return queue->push_back(std::move(write));
            auto queue = std::make_shared<SendQueue>();
            queue->push_back(std::move(write));
            self->m_sendQueue = queue;
            self->SendHead(std::move(queue));
        });
    }

    std::optional<core::Bytes> TryRead(size_t size, bool peek) override {
        const std::scoped_lock lock(handle_mutex_);
        // A pending Read owns the incoming bytes, and taking some here would break its frame.
        if (reading_ || handle_ < 0) return std::nullopt;
        core::Bytes bytes(size);
        const auto receive = [&](int flags) {
            return std::cmp_equal(recv(handle_, bytes.data(), size, flags | MSG_DONTWAIT), size);
        };
        // Peeking first makes it all or nothing: if 4 bytes are wanted and 3 have arrived, none
        // are consumed. The mutex stays locked over both calls, so no other TryRead can take the
        // bytes in between.
        if (!receive(MSG_PEEK) || (!peek && !receive(0))) return std::nullopt;
        return bytes;
    }

    void Close() override {
        asio::post(strand_, [self = shared_from_this()] {
            if (std::exchange(self->closing_, true)) return;
            // With no write in progress the socket closes at once. Otherwise it closes when the
            // queue empties or the time is up; later writes join the queue but do not extend the
            // time.
            if (self->m_sendQueue.expired()) return self->CloseNow();
            self->flush_timer_.expires_after(kTimeToFlush);
            self->flush_timer_.async_wait([self](error_code) { self->CloseNow(); });
        });
    }

    EndPoint Local() const override { return local_; }
    EndPoint Remote() const override { return remote_; }
    int Handle() const override {
        const std::scoped_lock lock(handle_mutex_);
        return handle_;
    }

private:
    struct Pending {
        core::Bytes bytes;
        std::function<void(bool)> done;
    };
    using SendQueue = std::deque<Pending>;

    void SendHead(std::shared_ptr<SendQueue> queue) {
        // Taken before `queue` is moved into the handler. The buffer stays valid because moving
        // the pointer leaves the deque in place, and adding to a deque's end does not move its
        // elements.
        const auto head = asio::buffer(queue->front().bytes);
        asio::async_write(socket_, head,
                          [self = shared_from_this(), queue = std::move(queue)](error_code error,
                                                                                size_t) mutable {
                              self->SendCallback(std::move(queue), !error);
                          });
    }

    void SendCallback(std::shared_ptr<SendQueue> queue, bool sent) {
        // Saved before the pop destroys the entry. The next write is started before `done` runs. A
        // failed write does not clear the queue: each remaining entry is tried and reports its own
        // result.
        const auto done = std::move(queue->front().done);
        queue->pop_front();
        if (!queue->empty()) {
            SendHead(std::move(queue));
        } else if (closing_) {
            // Cancelling makes the timer's handler run early with an error, which it ignores, and
            // so closes the socket.
            flush_timer_.cancel();
        }
        if (done) done(sent);
    }

    void SetReading(bool reading) {
        const std::scoped_lock lock(handle_mutex_);
        reading_ = reading;
    }

    // The descriptor is invalidated and closed under one lock, so TryRead cannot use a number that
    // the system has already given to another socket. Closing also ends a pending Read or write
    // with an error.
    void CloseNow() {
        const std::scoped_lock lock(handle_mutex_);
        handle_ = -1;
        error_code ignored;
        socket_.shutdown(tcp::socket::shutdown_both, ignored);
        socket_.close(ignored);
    }

    tcp::socket socket_;
    const asio::any_io_executor strand_;
    asio::steady_timer flush_timer_;
    // Set only in the constructor, so they can be read without a lock and still after closing.
    EndPoint local_, remote_;
    core::Bytes incoming_;
    /// Lives while a write is in progress, which owns it, so that its callbacks may hold this
    /// socket or its owner: a write dropped unfinished when the network threads stop frees them
    /// with itself. The head is being written; Asio writes it whole, so no count of its sent
    /// bytes is kept.
    std::weak_ptr<SendQueue> m_sendQueue;
    bool closing_ = false;

    mutable std::mutex handle_mutex_;
    // -1 once the socket is closed.
    int handle_;
    bool reading_ = false;
};

// Kept apart from TcpListener because its handlers may still be pending when the listener is
// destroyed. An empty `accepted` tells them to stop.
struct AcceptLoop : std::enable_shared_from_this<AcceptLoop> {
    tcp::acceptor acceptor{NewStrand()};
    asio::steady_timer pause{acceptor.get_executor()};
    /// Guards the acceptor and the callback against the listener's destructor.
    std::mutex mutex;
    Socket::Connected accepted;

    // Called with `mutex` held. The new socket gets a strand of its own, while the handler runs on
    // the acceptor's. `accepted` is called under the mutex, so it must not destroy the listener,
    // whose destructor locks the same mutex.
    void AcceptNext() {
        acceptor.async_accept(
            NewStrand(), [self = shared_from_this()](error_code error, tcp::socket socket) {
                const std::scoped_lock lock(self->mutex);
                if (!self->accepted) return;
                if (error) return self->ReportAndPause(error);
                self->accepted(std::make_shared<TcpSocket>(std::move(socket)), "");
                self->AcceptNext();
            });
    }

    // Running out of descriptors would otherwise spin.
    void ReportAndPause(error_code error) {
        accepted(nullptr, error.message());
        pause.expires_after(kPauseAfterFailedAccept);
        // The listener's destructor does not cancel this timer; the loop lives until it fires and
        // finds `accepted` empty.
        pause.async_wait([self = shared_from_this()](error_code) {
            const std::scoped_lock lock(self->mutex);
            if (self->accepted) self->AcceptNext();
        });
    }
};

class TcpListener final : public Listener {
public:
    TcpListener(const tcp::endpoint& end, int backlog, Socket::Connected accepted) {
        // Holds back the first accept handler until construction is finished. The Asio calls below
        // throw on failure, and Listener::Open translates that.
        const std::scoped_lock lock(loop_->mutex);
        loop_->acceptor.open(end.protocol());
        loop_->acceptor.set_option(tcp::acceptor::reuse_address(true));
        loop_->acceptor.bind(end);
        loop_->acceptor.listen(backlog);
        // Read back from the bound socket, since binding to port 0 lets the system choose.
        port_ = loop_->acceptor.local_endpoint().port();
        loop_->accepted = std::move(accepted);
        loop_->AcceptNext();
    }

    // Waits for a running callback to finish; after that none is called again.
    ~TcpListener() override {
        const std::scoped_lock lock(loop_->mutex);
        loop_->accepted = nullptr;
        error_code ignored;
        loop_->acceptor.close(ignored);
    }

    int Port() const override { return port_; }

private:
    std::shared_ptr<AcceptLoop> loop_ = std::make_shared<AcceptLoop>();
    int port_ = 0;
};

}  // namespace

// Tries the resolved addresses in turn and calls `done` once, on a network thread, with either a
// socket or an error text. The handlers' copies of `attempt` keep the socket and resolver alive
// until then.
void Socket::Connect(const std::string& host, int port, Connected done) {
    struct Attempt {
        tcp::socket socket{NewStrand()};
        tcp::resolver resolver{socket.get_executor()};
    };
    auto attempt = std::make_shared<Attempt>();
    attempt->resolver.async_resolve(
        host, std::to_string(port), [=](error_code error, const auto& ends) {
            if (error) return done(nullptr, error.message());
            asio::async_connect(
                attempt->socket, ends, [=](error_code failure, const tcp::endpoint&) {
                    if (failure) return done(nullptr, failure.message());
                    done(std::make_shared<TcpSocket>(std::move(attempt->socket)), "");
                });
        });
}

std::unique_ptr<Listener> Listener::Open(const std::string& ip, int port, int backlog,
                                         Socket::Connected accepted) {
    try {
        // `ip` must be a numeric address: `make_address` resolves no names and throws, which is
        // reported like a failed bind.
        const tcp::endpoint end(asio::ip::make_address(ip), static_cast<uint16_t>(port));
        return std::make_unique<TcpListener>(end, backlog, std::move(accepted));
    } catch (const boost::system::system_error& error) {
        throw core::Error("cannot listen on port " + std::to_string(port) + ": " +
                          error.code().message());
    }
}

}  // namespace NetworkLib
