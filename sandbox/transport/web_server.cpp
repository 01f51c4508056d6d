/*
 * Listens on the loopback address and turns each connection into an HttpSession, which reads one
 * request and either answers it through `routes.answer` or hands its socket to a WebSocketSession
 * for `routes.upgraded`. No list owns the sessions: their pending handlers hold shared pointers to
 * them, and a session dies when the last handler has run and nobody else keeps it. The handlers
 * run on the event loop's context, so the members have no locks.
 */
#include "sandbox/transport/web_server.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>

#include "core/error.h"
#include "core/log.h"
#include "sandbox/transport/event_loop.h"

namespace sandbox {
namespace {

namespace beast = boost::beast;
namespace http = beast::http;
using boost::asio::ip::tcp;
using HttpRequest = http::request<http::string_body>;

constexpr size_t kMaxFrameSize = 1 << 20;

WebRequest Describe(const HttpRequest& request) {
    const std::string target(request.target());
    // Without a '?' the mark is the size, and both bounds keep `substr` in range: "/a?b=1" has
    // mark 2 and splits into "/a" and "b=1", while "/a" also has mark 2 and gives an empty query.
    const size_t mark = std::min(target.find('?'), target.size());
    return {core::UrlDecode(target.substr(0, mark)),
            core::DecodeQuery(target.substr(std::min(mark + 1, target.size()))), request.body()};
}

class WebSocketSession : public WebSocket, public std::enable_shared_from_this<WebSocketSession> {
public:
    explicit WebSocketSession(tcp::socket socket) : stream_(std::move(socket)) {
        stream_.read_message_max(kMaxFrameSize);
    }

    void Accept(const HttpRequest& request, const WebServer::Routes& routes) {
        // Described now, because the request belongs to the HttpSession, which may be gone when
        // the handshake completes.
        stream_.async_accept(request, [this, self = shared_from_this(), routes,
                                       asked = Describe(request)](beast::error_code error) {
            if (error) return;
            // This only starts a read, so `upgraded` can still set the callbacks before the first
            // frame is delivered.
            Read();
            routes.upgraded(asked, self);
        });
    }

    void Send(std::string frame) override {
        if (closing_) return;
        outbox_.push_back(std::move(frame));
        // A frame stays at the front while it is written, so a size of 1 means that no write is
        // pending. Later frames are picked up by the handler in Write, as the stream allows one
        // write at a time.
        if (outbox_.size() == 1) EventLoop::Post([self = shared_from_this()] { self->Write(); });
    }

    void Close() override {
        closing_ = true;
        if (outbox_.empty()) Drop();
    }

private:
    void Read() {
        stream_.async_read(inbox_,
                           [this, self = shared_from_this()](beast::error_code error, size_t) {
                               if (error) return End();
                               const std::string frame = beast::buffers_to_string(inbox_.data());
                               inbox_.clear();
                               Read();
                               // After Close, frames are still read but dropped; the reading goes
                               // on so that its error leads to End.
                               if (on_frame && !closing_) on_frame(frame);
                           });
    }

    void Write() {
        stream_.async_write(boost::asio::buffer(outbox_.front()),
                            [this, self = shared_from_this()](beast::error_code error, size_t) {
                                outbox_.pop_front();
                                if (error) outbox_.clear();
                                if (!outbox_.empty()) return Write();
                                if (error || closing_) Drop();
                            });
    }

    // Closing the socket makes the pending read fail, and that read calls End, so `on_closed` also
    // follows a local Close.
    void Drop() {
        closing_ = true;
        beast::error_code ignored;
        stream_.next_layer().close(ignored);
    }

    void End() {
        Drop();
        // Taken out first, so that it runs at most once. Emptying the callbacks also releases what
        // they captured, which may be this very session.
        if (const auto closed = std::exchange(on_closed, nullptr)) closed();
        on_frame = nullptr;
    }

    beast::websocket::stream<tcp::socket, /*deflateSupported=*/false> stream_;
    beast::flat_buffer inbox_;
    std::deque<std::string> outbox_;
    bool closing_ = false;
};

/// One request and its answer, or its upgrade.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(tcp::socket socket, WebServer::Routes routes)
        : socket_(std::move(socket)), routes_(std::move(routes)) {}

    void Read() {
        http::async_read(socket_, buffer_, request_,
                         [this, self = shared_from_this()](beast::error_code error, size_t) {
                             if (!error) Answer();
                         });
    }

private:
    void Answer() {
        if (beast::websocket::is_upgrade(request_)) {
            std::make_shared<WebSocketSession>(std::move(socket_))->Accept(request_, routes_);
            return;
        }
        WebResponse answer;
        try {
            answer = routes_.answer(Describe(request_));
        } catch (const core::Error& error) {
            answer = {error.what(), 400};
        }
        response_.result(answer.status);
        // One request per connection: the socket closes with the session, once the write handler
        // below has let go of it.
        response_.keep_alive(false);
        response_.body() = std::move(answer.body);
        response_.prepare_payload();
        http::async_write(socket_, response_,
                          [self = shared_from_this()](beast::error_code, size_t) {});
    }

    tcp::socket socket_;
    const WebServer::Routes routes_;
    beast::flat_buffer buffer_;
    HttpRequest request_;
    http::response<http::string_body> response_;
};

}  // namespace

std::string WebRequest::Field(std::string_view name) const {
    const auto found = std::ranges::find(query, name, &core::UrlFields::value_type::first);
    return found == query.end() ? "" : found->second;
}

struct WebServer::Acceptor {
    void Accept() {
        listener.async_accept([this](beast::error_code error, tcp::socket socket) {
            // Destroying the listener cancels the wait, and the handler then runs with `this`
            // already gone, so this test comes before any use of the members.
            if (error == boost::asio::error::operation_aborted) return;
            if (!error) {
                socket.set_option(tcp::no_delay(true), error);
                std::make_shared<HttpSession>(std::move(socket), routes)->Read();
            }
            Accept();
        });
    }

    tcp::acceptor listener;
    Routes routes;
};

WebServer::WebServer(int port, Routes routes) {
    try {
        const tcp::endpoint address(boost::asio::ip::make_address(kLoopback), port);
        acceptor_.reset(new Acceptor{{EventLoop::Io(), address}, std::move(routes)});
    } catch (const boost::system::system_error& error) {
        throw core::Error(
            fmt::format("cannot listen on port {}: {}", port, error.code().message()));
    }
    acceptor_->Accept();
}

WebServer::~WebServer() = default;

// Asks the socket, because binding to port 0 replaces it with a real one.
int WebServer::Port() const { return acceptor_->listener.local_endpoint().port(); }

}  // namespace sandbox
