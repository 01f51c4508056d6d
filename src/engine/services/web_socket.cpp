/*
 * Runs each connection as a chain of asynchronous steps on one shared thread: resolve, connect, a
 * TLS handshake where the transport needs it, the WebSocket upgrade, then a read loop that feeds
 * the listener. Each pending step holds a shared pointer to its socket, which therefore lives
 * until its last operation has finished, and an error in the chain ends in `Fail`. Frames to send
 * wait in a queue and are written one at a time. Closing drains that queue, exchanges a ping and
 * pong, then sends the close frame, while a global count lets another thread wait for sockets
 * still doing so.
 */
#include "engine/services/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using boost::system::error_code;
using TlsStream = asio::ssl::stream<tcp::socket>;

// Covers the whole farewell: the waiting frames, the pong and the close handshake. After it the
// connection is cut.
constexpr std::chrono::milliseconds kTimeToClose(2000);
/// The most of a message that one read takes, so that a long one shows that it is arriving.
constexpr size_t kLargestRead = size_t{64} << 10;

/// Counts the sockets that are saying goodbye.
class ClosingSockets {
public:
    void Add(int change) {
        const std::scoped_lock lock(mutex_);
        count_ += change;
        changed_.notify_all();
    }
    void Wait(std::chrono::milliseconds limit) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, limit, [this] { return count_ == 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
};

ClosingSockets closing_sockets;

// With a single thread no two handlers run at once, so the sockets' members need no lock.
asio::thread_pool::executor_type Executor() {
    static asio::thread_pool thread(1);
    return thread.get_executor();
}

asio::ssl::context VerifyingContext() {
    asio::ssl::context context(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_2_VERSION);
    // This checks the certificate's chain only; `Secure` adds the check of the host name.
    context.set_verify_mode(asio::ssl::verify_peer);
    // Without trusted authorities every handshake fails, which is reported then.
    error_code ignored;
    context.set_default_verify_paths(ignored);
    return context;
}

template <typename Transport>
class BeastSocket final : public WebSocket,
                          public std::enable_shared_from_this<BeastSocket<Transport>> {
public:
    BeastSocket(core::Url url, Listener listener, auto&... tls)
        : url_(std::move(url)), listener_(std::move(listener)), stream_(Executor(), tls...) {
        // A message beyond this makes the read fail, which reaches the listener as `lost`.
        stream_.read_message_max(kMaxMessageSize);
    }

    // `close_limit_` is set only where `Close` has counted this socket, so each count is taken
    // back exactly once, and a socket closed before its upgrade was never counted.
    ~BeastSocket() override {
        if (close_limit_) closing_sockets.Add(-1);
    }

    void Resolve() {
        resolver_.async_resolve(url_.host, std::to_string(url_.port),
                                [self = this->shared_from_this()](error_code error, auto ends) {
                                    // A `Close` may come when the addresses are already found but
                                    // this handler has not run yet; cancelling is then too late,
                                    // and only `ended_` stops the connect.
                                    if (error || self->ended_) return self->Fail(error);
                                    asio::async_connect(self->Tcp(), ends,
                                                        self->Then(&BeastSocket::Secure));
                                });
    }

    void Send(std::string frame) override {
        if (ended_) return;
        outgoing_.push_back(std::move(frame));
        // Beast allows one write at a time. With A being written, B makes the size 2 and only
        // waits; `OnWritten` removes A and then writes B.
        if (outgoing_.size() == 1) WriteHead();
    }

    void Close() override {
        if (std::exchange(ended_, true)) return;
        // The stream is open only after the upgrade, so before that there is nobody to say goodbye
        // to.
        if (!stream_.is_open()) return Abort();
        closing_sockets.Add(1);
        // A bare `this` is enough: the timer is a member, and once it is destroyed its work is not
        // called.
        close_limit_ = SocketThread::After(kTimeToClose, [this] { Abort(); });
        // Otherwise `OnWritten` says goodbye after the last frame.
        if (outgoing_.empty()) SayGoodbye();
    }

private:
    /// A completion handler that goes on with `step` unless the operation failed.
    auto Then(void (BeastSocket::*step)()) {
        // The trailing `auto...` swallows what some operations also report, such as the endpoint
        // or the number of bytes.
        return [self = this->shared_from_this(), step](error_code error, auto...) {
            error ? self->Fail(error) : ((*self).*step)();
        };
    }

    tcp::socket& Tcp() { return beast::get_lowest_layer(stream_); }

    void Secure() {
        error_code ignored;
        Tcp().set_option(tcp::no_delay(true), ignored);
        if constexpr (std::is_same_v<Transport, TlsStream>) {
            TlsStream& tls = stream_.next_layer();
            // The name has to be set before the handshake, whose first message carries it to the
            // server.
            SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
            tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
            tls.async_handshake(TlsStream::client, Then(&BeastSocket::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() {
        stream_.async_handshake(url_.authority, url_.path + "?" + url_.query,
                                Then(&BeastSocket::Read));
    }

    void Read() {
        stream_.async_read_some(incoming_, kLargestRead,
                                [self = this->shared_from_this()](error_code error, size_t bytes) {
                                    error ? self->Fail(error) : self->OnRead(bytes);
                                });
    }

    // Were a 150 KiB message to come in full reads, `arriving` would get 64, 64 and 22 KiB, with
    // 64, 128 and 150 KiB of message so far.
    void OnRead(size_t bytes) {
        if (!ended_ && listener_.arriving) {
            const auto message = incoming_.data();
            listener_.arriving(bytes, {static_cast<const char*>(message.data()), message.size()});
        }
        if (!stream_.is_message_done()) return Read();
        const std::string frame = beast::buffers_to_string(incoming_.data());
        incoming_.clear();
        // `ended_` is tested again because `arriving` may have closed the socket. Binary messages
        // are dropped here.
        if (!ended_ && stream_.got_text()) listener_.received(frame);
        // Reading goes on after `Close` too, since Beast handles pongs and close frames only
        // during a read.
        Read();
    }

    void WriteHead() {
        // The buffer only points at the string, which must stay in the queue until the write is
        // done.
        stream_.async_write(asio::buffer(outgoing_.front()), Then(&BeastSocket::OnWritten));
    }

    void OnWritten() {
        outgoing_.pop_front();
        if (!outgoing_.empty()) {
            WriteHead();
        } else if (ended_) {
            SayGoodbye();
        }
    }

    // A server may drop events that it reads together with the close frame. Its pong shows that it
    // has read them.
    void SayGoodbye() {
        stream_.control_callback([this](beast::websocket::frame_type type, beast::string_view) {
            // Only the first pong counts, so that a further one does not start a second close.
            if (type != beast::websocket::frame_type::pong || std::exchange(caught_up_, true))
                return;
            // The callback runs inside the read operation; posting starts the close after it has
            // returned.
            SocketThread::Post([self = this->shared_from_this()] {
                self->stream_.async_close(beast::websocket::close_code::normal,
                                          self->Then(&BeastSocket::Abort));
            });
        });
        stream_.async_ping({}, [self = this->shared_from_this()](error_code) {});
    }

    // Closing the TCP socket makes pending operations fail, and their handlers then release the
    // socket.
    void Abort() {
        error_code ignored;
        resolver_.cancel();
        Tcp().close(ignored);
    }

    void Fail(error_code error) {
        Abort();
        // A broken link can fail a read and a write, but `lost` is called once, and not after
        // `Close`.
        if (!std::exchange(ended_, true)) listener_.lost(error.message());
    }

    const core::Url url_;
    const Listener listener_;
    tcp::resolver resolver_{Executor()};
    beast::websocket::stream<Transport, /*deflateSupported=*/false> stream_;
    beast::flat_buffer incoming_;
    std::deque<std::string> outgoing_;
    /// Closed or lost, so that the listener is not to be called.
    bool ended_ = false;
    bool caught_up_ = false;
    SocketThread::Timer close_limit_;
};

template <typename Transport>
std::shared_ptr<WebSocket> OpenOver(const core::Url& url, WebSocket::Listener listener,
                                    auto&&... tls) {
    const auto socket = std::make_shared<BeastSocket<Transport>>(url, std::move(listener), tls...);
    // This cannot move into the constructor, where `shared_from_this` does not work yet.
    socket->Resolve();
    return socket;
}

}  // namespace

void SocketThread::Post(std::function<void()> work) { asio::post(Executor(), std::move(work)); }

SocketThread::Timer SocketThread::After(std::chrono::milliseconds delay,
                                        std::function<void()> work) {
    const auto timer = std::make_shared<asio::steady_timer>(Executor(), delay);
    timer->async_wait([wanted = std::weak_ptr(timer), work = std::move(work)](error_code) {
        // Checked instead of the error, as a timer that is dropped after it ran out may have its
        // handler queued without one.
        if (!wanted.expired()) work();
    });
    return timer;
}

// Not for the socket thread, which would block the very work it waits for.
void SocketThread::WaitForClosingSockets(std::chrono::milliseconds limit) {
    // A close that was posted before this call has to be counted first.
    const auto reached = std::make_shared<std::promise<void>>();
    const auto caught_up = reached->get_future();
    Post([reached] { reached->set_value(); });
    caught_up.wait_for(limit);
    closing_sockets.Wait(limit);
}

std::shared_ptr<WebSocket> WebSocket::Open(const core::Url& url, Listener listener) {
    // The stream keeps its own reference to the TLS context.
    return url.secure ? OpenOver<TlsStream>(url, std::move(listener), VerifyingContext())
                      : OpenOver<tcp::socket>(url, std::move(listener));
}

}  // namespace engine
