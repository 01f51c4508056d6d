#include "engine/services/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "core/cipher.h"
#include "core/main_thread.h"

namespace engine {
namespace {

constexpr long kConnectTimeoutSeconds = 15;
constexpr long kMaxRedirects = 8;
/// What moves at once between the game and one host, whether each transfer has a connection of its
/// own or they share one, and so what shares the host's pace of `HttpPace`.
constexpr int kMaxTransfersPerHost = 8;
constexpr int kIdlePollMs = 1000;

int pending_requests = 0;

std::string StallError(std::chrono::milliseconds stall) {
    return fmt::format("nothing of the transfer moved for {:g} s at its share of the host",
                       std::chrono::duration<double>(stall).count());
}

void InitialiseCurl() {
    [[maybe_unused]] static const auto once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

bool IsLoopback(const std::optional<core::Url>& url) {
    return url && (url->host == "127.0.0.1" || url->host == "localhost" || url->host == "::1");
}

/// Transfers to one origin share its link.
std::string HostOf(const std::optional<core::Url>& url) {
    return url ? fmt::format("{}://{}:{}", url->secure ? "https" : "http", url->host, url->port)
               : "";
}

}  // namespace

/// One request's options and the answer so far. It belongs to one thread at a time.
class HttpTransfer {
public:
    /// Only notes what the request is to be: its handle is made when it is first wanted, which for
    /// most requests is when the transfer thread takes them, so that asking for thousands of
    /// downloads at once costs the caller little.
    explicit HttpTransfer(const std::string& url) : url_(url) {
        const auto parsed = core::Url::TryParse(url);
        host_ = HostOf(parsed);
        loopback_ = IsLoopback(parsed);
        // Read here, on the thread that may change the environment.
        if (const char* authorities = std::getenv("SSL_CERT_FILE")) authorities_ = authorities;
    }

    CURL* Handle() {
        if (!made_handle_) MakeHandle();
        return handle_.get();
    }
    const std::string& Host() const { return host_; }
    const HttpPace& Pace() const { return pace_; }
    /// When a byte of it last moved either way, if one has.
    std::chrono::steady_clock::time_point LastMoved() const { return last_moved_; }
    /// Makes it fail with `reason`, whatever it has brought.
    void GiveUp(std::string reason) { given_up_ = std::move(reason); }
    /// Holds it to its share of the pace: `moving` counts what moves to its host beside it, and
    /// must outlive its moving.
    void SharePaceWith(const int* moving) { sharing_ = moving; }
    void Set(CURLoption option, auto value) { curl_easy_setopt(Handle(), option, value); }

    void AddHeader(const std::string& line) {
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void SetBody(std::string_view body) {
        upload_ = body;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload_.size()));
        Set(CURLOPT_POSTFIELDS, upload_.c_str());
    }

    /// Also refused at once when the server announces a larger body.
    void LimitBodyTo(size_t largest) {
        largest_ = largest;
        limits_body_ = true;
        if (made_handle_) ApplyBodyLimit();
    }

    /// Into the file that `make_file` names, which is asked for, and the file created, when the
    /// transfer takes its turn, so that those waiting hold no file open: a first install waits for
    /// thousands.
    void WriteBodyTo(HttpRequest::FileMaker make_file) { make_file_ = std::move(make_file); }

    /// Creates the file that the body goes to, if it has one. Gives up when it cannot.
    void OpenBody() {
        if (!make_file_) return;
        const auto path = std::exchange(make_file_, {})();
        if (!path) {
            needs_nothing_ = true;
            return;
        }
        file_.reset(path->empty() ? nullptr : std::fopen(path->c_str(), "wb"));
        if (!file_) GiveUp(fmt::format("cannot write {}", path->string()));
    }
    bool HasGivenUp() const { return !given_up_.empty(); }
    /// Whether it ends at its turn without moving, as its file needs no fetching.
    bool NeedsNothing() const { return needs_nothing_; }

    void ReportProgressTo(std::weak_ptr<std::atomic<float>> progress) {
        progress_ = std::move(progress);
        reports_progress_ = true;
        if (made_handle_) ApplyProgress();
    }

    HttpResponse TakeResponse(CURLcode result) {
        long status = needs_nothing_ ? HttpResponse::kOk : 0;
        // One given up before its turn has no handle.
        if (made_handle_) curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{static_cast<int>(status), "", std::move(download_)};
        const bool written = !file_ || std::fclose(file_.release()) == 0;
        if (!given_up_.empty()) {
            response.error = given_up_;
            response.body = {};
        } else if (silent_time_ > pace_.stall) {
            response.error = StallError(pace_.stall);
            response.body = {};
        } else if (too_slow_) {
            response.error =
                fmt::format("the transfer fell {:g} s behind {:.0f} B/s",
                            std::chrono::duration<double>(pace_.lead).count(), pace_.slowest_rate);
            response.body = {};
        } else if (too_large_ || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = fmt::format("the body is larger than {} bytes", largest_);
            response.body = {};
        } else if (!written || write_failed_) {
            response.error = "the body could not be written";
        } else if (result != CURLE_OK) {
            response.error = curl_easy_strerror(result);
        } else if (status < 200 || status > 299) {
            response.error = fmt::format("HTTP status {}", status);
        }
        return response;
    }

    /// Runs on the main thread.
    std::function<void(HttpResponse)> deliver;

private:
    void MakeHandle() {
        made_handle_ = true;
        InitialiseCurl();
        handle_.reset(curl_easy_init());
        Set(CURLOPT_URL, url_.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
        ApplyStall();
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
        Set(CURLOPT_WRITEDATA, this);
        if (loopback_) Set(CURLOPT_PROXY, "");
        // The authorities that OpenSSL itself is told to trust, as for the game's WebSockets.
        if (authorities_) Set(CURLOPT_CAINFO, authorities_->c_str());
        if (limits_body_) ApplyBodyLimit();
        if (reports_progress_) ApplyProgress();
    }
    void ApplyBodyLimit() { Set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(largest_)); }
    void ApplyProgress() {
        Set(CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
        Set(CURLOPT_XFERINFODATA, this);
        Set(CURLOPT_NOPROGRESS, 0L);
        ApplyStall();
    }
    /// The library's own watch, for a transfer that nothing else watches. One that reports its
    /// progress is watched at its share of the host (`IsBehind`), and the library only ends it
    /// when it has had nothing for the longest that a share may wait.
    void ApplyStall() {
        const auto longest = pace_.stall * (reports_progress_ ? kMaxTransfersPerHost : 1);
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        // The library counts whole seconds.
        Set(CURLOPT_LOW_SPEED_TIME,
            std::max(1L,
                     static_cast<long>(std::chrono::ceil<std::chrono::seconds>(longest).count())));
    }

    /// Returning less than `size` makes the library end the transfer.
    static size_t OnData(char* data, size_t, size_t size, void* opaque) {
        HttpTransfer& self = *static_cast<HttpTransfer*>(opaque);
        if (size > self.largest_ - self.received_) {
            self.too_large_ = true;
            return 0;
        }
        self.received_ += size;
        if (!self.file_) {
            self.download_.insert(self.download_.end(), data, data + size);
        } else if (std::fwrite(data, 1, size, self.file_.get()) != size) {
            self.write_failed_ = true;
            return 0;
        }
        return size;
    }

    static int OnProgress(void* transfer, curl_off_t total, curl_off_t now, curl_off_t,
                          curl_off_t sent) {
        constexpr int kGoOn = 0, kAbort = 1;
        HttpTransfer& self = *static_cast<HttpTransfer*>(transfer);
        const auto progress = self.progress_.lock();
        if (!progress) return kAbort;
        if (total > 0) *progress = static_cast<float>(now) / static_cast<float>(total);
        if (self.IsBehind(static_cast<uint64_t>(now) + static_cast<uint64_t>(sent))) {
            self.too_slow_ = true;
            return kAbort;
        }
        if (self.silent_time_ > self.pace_.stall) return kAbort;
        return kGoOn;
    }

    /// Whether `moved`, the bytes received and sent so far, fall behind the pace. The time counts
    /// from when the request has its connection, since requests to one host wait for their turn,
    /// and for a connection, and runs at its share of the host's pace: with eight moving to the
    /// host, an eighth as fast, so that the lead also covers the first whole record of a secure
    /// connection, which at a share of a slow link takes tens of seconds to arrive. The time since
    /// it last moved runs at the same share, for the stall.
    bool IsBehind(uint64_t moved) {
        const auto now = std::chrono::steady_clock::now();
        if (moved > moved_) {
            moved_ = moved;
            last_moved_ = now;
            silent_time_ = {};
        }
        if (!counted_until_) {
            curl_off_t waited = 0;
            curl_easy_getinfo(Handle(), CURLINFO_PRETRANSFER_TIME_T, &waited);
            if (waited == 0 && moved == 0) return false;
            counted_until_ = now;
        }
        const int sharing = sharing_ ? std::max(*sharing_, 1) : 1;
        const auto share = std::chrono::duration<double>(now - *counted_until_) / sharing;
        shared_time_ += share;
        if (now != last_moved_) silent_time_ += share;
        counted_until_ = now;
        const std::chrono::duration<double> allowed =
            pace_.lead +
            std::chrono::duration<double>(static_cast<double>(moved) / pace_.slowest_rate);
        return shared_time_ > allowed;
    }

    std::string url_;
    std::string host_;
    bool loopback_ = false;
    std::optional<std::string> authorities_;
    bool limits_body_ = false;
    bool reports_progress_ = false;
    std::string upload_;
    core::Bytes download_;
    size_t largest_ = HttpRequest::kLargestBody;
    size_t received_ = 0;
    bool too_large_ = false;
    bool write_failed_ = false;
    const HttpPace pace_ = HttpRequest::pace;
    const int* sharing_ = nullptr;
    /// Until when its time is counted, once it has a connection, and that time divided by the
    /// transfers that moved to its host meanwhile.
    std::optional<std::chrono::steady_clock::time_point> counted_until_;
    std::chrono::duration<double> shared_time_{};
    /// Since it last moved, counted in the same way.
    std::chrono::duration<double> silent_time_{};
    uint64_t moved_ = 0;
    std::chrono::steady_clock::time_point last_moved_;
    bool too_slow_ = false;
    std::string given_up_;
    HttpRequest::FileMaker make_file_;
    bool needs_nothing_ = false;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_{nullptr, std::fclose};
    std::weak_ptr<std::atomic<float>> progress_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers_{nullptr, curl_slist_free_all};
    bool made_handle_ = false;
    std::unique_ptr<CURL, void (*)(CURL*)> handle_{nullptr, curl_easy_cleanup};
};

namespace {

/// The thread that moves all transfers along. Those beyond the few that may move at once to a host
/// wait their turn in order, outside the library, which would otherwise run every one of them at
/// once over a single HTTP/2 connection, each with a small share of the link. A host that falls
/// silent fails them all at once, rather than one turn after another.
class TransferThread {
public:
    // The library is set up here, on the main thread, before its first handle: handles of
    // transfers are made later on this thread, at their turn.
    TransferThread() : multi_((InitialiseCurl(), curl_multi_init()), curl_multi_cleanup) {
        curl_multi_setopt(multi_.get(), CURLMOPT_MAX_HOST_CONNECTIONS, long{kMaxTransfersPerHost});
        thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
    }

    void Add(std::unique_ptr<HttpTransfer> transfer) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(transfer));
        // Once is enough until the thread takes them: thousands may be asked for in one frame.
        if (waiting_.size() == 1) curl_multi_wakeup(multi_.get());
    }

private:
    /// What moves to one origin and waits for it.
    struct Host {
        int moving = 0;
        /// Those that wait for their turn, oldest first. Only the front is ever taken, so that a
        /// first install of very many files costs each turn the same.
        std::deque<std::unique_ptr<HttpTransfer>> waiting;
        /// When a byte last moved to or from it, or when it got its first transfer.
        std::chrono::steady_clock::time_point last_moved;
        std::chrono::milliseconds stall{};
    };

    void Run(std::stop_token stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        while (!stop.stop_requested()) {
            StartWaiting();
            int running = 0;
            curl_multi_perform(multi_.get(), &running);
            const bool finished = DeliverFinished();
            // The turns that finished transfers leave are taken at once.
            if (FailSilentHosts() || finished) StartWaiting();
            curl_multi_poll(multi_.get(), nullptr, 0, kIdlePollMs, nullptr);
        }
        for (const auto& [handle, transfer] : active_)
            curl_multi_remove_handle(multi_.get(), handle);
    }

    void StartWaiting() {
        {
            const std::scoped_lock lock(mutex_);
            for (auto& transfer : std::exchange(waiting_, {})) {
                const auto [host, fresh] = hosts_.try_emplace(transfer->Host());
                if (fresh) host->second.last_moved = std::chrono::steady_clock::now();
                host->second.stall = transfer->Pace().stall;
                host->second.waiting.push_back(std::move(transfer));
            }
        }
        for (auto host = hosts_.begin(); host != hosts_.end();) {
            TakeTurns(host->second);
            const bool idle = host->second.moving == 0 && host->second.waiting.empty();
            host = idle ? hosts_.erase(host) : std::next(host);
        }
    }

    /// Starts what waits for `host` while it has turns free.
    void TakeTurns(Host& host) {
        while (host.moving < kMaxTransfersPerHost && !host.waiting.empty()) {
            auto transfer = std::move(host.waiting.front());
            host.waiting.pop_front();
            transfer->OpenBody();
            if (transfer->HasGivenUp() || transfer->NeedsNothing()) {
                Deliver(*transfer, CURLE_OK);
                continue;
            }
            ++host.moving;
            transfer->SharePaceWith(&host.moving);
            CURL* handle = transfer->Handle();
            curl_multi_add_handle(multi_.get(), handle);
            active_[handle] = std::move(transfer);
        }
    }

    /// Whether any transfer has finished.
    bool DeliverFinished() {
        bool any = false;
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
            any = true;
            // A whole answer is word from its host, even one without a body.
            if (message->data.result == CURLE_OK) {
                hosts_.at(active_.at(message->easy_handle)->Host()).last_moved =
                    std::chrono::steady_clock::now();
            }
            Finish(message->easy_handle, message->data.result);
        }
        return any;
    }

    /// Fails what moves to, and waits for, a host that has moved nothing for the stall time, and
    /// tells whether there was one. Each moving transfer would notice by itself, but those that
    /// wait would only then take their turn, and wait as long again.
    bool FailSilentHosts() {
        const auto now = std::chrono::steady_clock::now();
        for (const auto& [handle, transfer] : active_) {
            Host& host = hosts_.at(transfer->Host());
            host.last_moved = std::max(host.last_moved, transfer->LastMoved());
        }
        // Each of the transfers that move to a host has its share of the host's link, and so the
        // stall: with eight moving, the first whole records of all eight may take eight times as
        // long as one.
        const auto allowed = [](const Host& host) { return host.stall * std::max(host.moving, 1); };
        std::vector<std::string> silent;
        for (const auto& [name, host] : hosts_) {
            if (now - host.last_moved > allowed(host)) silent.push_back(name);
        }
        for (const std::string& name : silent) {
            const std::string reason =
                fmt::format("the host has sent nothing for {:g} s",
                            std::chrono::duration<double>(allowed(hosts_.at(name))).count());
            std::vector<CURL*> moving;
            for (const auto& [handle, transfer] : active_) {
                if (transfer->Host() == name) moving.push_back(handle);
            }
            for (CURL* handle : moving) {
                active_.at(handle)->GiveUp(reason);
                Finish(handle, CURLE_OK);
            }
            for (auto& transfer : hosts_.at(name).waiting) {
                transfer->GiveUp(reason);
                Deliver(*transfer, CURLE_OK);
            }
            hosts_.erase(name);
        }
        return !silent.empty();
    }

    /// Ends a transfer that has been moving. Its host stays, for `StartWaiting` to give the turn
    /// to the next, or to forget it.
    void Finish(CURL* handle, CURLcode result) {
        const auto transfer = std::move(active_.extract(handle).mapped());
        curl_multi_remove_handle(multi_.get(), handle);
        Host& host = hosts_.at(transfer->Host());
        host.last_moved = std::max(host.last_moved, transfer->LastMoved());
        --host.moving;
        Deliver(*transfer, result);
    }

    static void Deliver(HttpTransfer& transfer, CURLcode result) {
        core::MainThread::Post(
            [deliver = std::move(transfer.deliver),
             response = transfer.TakeResponse(result)]() mutable { deliver(std::move(response)); });
    }

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> waiting_;
    std::map<CURL*, std::unique_ptr<HttpTransfer>> active_;
    /// Those that have transfers moving or waiting, or have had them since the last turns.
    std::map<std::string, Host> hosts_;
    std::jthread thread_;
};

}  // namespace

HttpRequest::Ptr HttpRequest::Get(const std::string& url, Callback done, size_t largest) {
    auto transfer = std::make_unique<HttpTransfer>(url);
    transfer->LimitBodyTo(largest);
    return Start(std::move(transfer), std::move(done));
}

HttpRequest::Ptr HttpRequest::Download(const std::string& url, const std::filesystem::path& file,
                                       size_t largest, Callback done) {
    return Download(url, FileMaker([file] { return file; }), largest, std::move(done));
}

HttpRequest::Ptr HttpRequest::Download(const std::string& url, FileMaker make_file, size_t largest,
                                       Callback done) {
    auto transfer = std::make_unique<HttpTransfer>(url);
    transfer->LimitBodyTo(largest);
    transfer->WriteBodyTo(std::move(make_file));
    return Start(std::move(transfer), std::move(done));
}

HttpRequest::Ptr HttpRequest::PostForm(const std::string& url, const core::UrlFields& fields,
                                       Callback done) {
    auto transfer = std::make_unique<HttpTransfer>(url);
    transfer->SetBody(core::EncodeQuery(fields));
    return Start(std::move(transfer), std::move(done));
}

HttpRequest::Ptr HttpRequest::PutSigned(const std::string& url, core::Bytes body,
                                        const std::string& content_type, const ObjectStoreKey& key,
                                        Callback done) {
    auto transfer = std::make_unique<HttpTransfer>(url);
    transfer->SetBody(core::AsText(body));
    transfer->Set(CURLOPT_CUSTOMREQUEST, "PUT");
    // The signature covers the address, so it would be wrong anywhere else.
    transfer->Set(CURLOPT_FOLLOWLOCATION, 0L);
    transfer->Set(CURLOPT_AWS_SIGV4, fmt::format("aws:amz:{}:s3", key.region).c_str());
    transfer->Set(CURLOPT_USERNAME, key.id.c_str());
    transfer->Set(CURLOPT_PASSWORD, key.secret.c_str());
    transfer->AddHeader("Content-Type: " + content_type);
    transfer->AddHeader("x-amz-content-sha256: " + core::ToHex(core::Sha256(body)));
    return Start(std::move(transfer), std::move(done));
}

HttpResponse HttpRequest::GetBlocking(const std::string& url) {
    HttpTransfer transfer(url);
    return transfer.TakeResponse(curl_easy_perform(transfer.Handle()));
}

HttpRequest::Ptr HttpRequest::Completed(HttpResponse response) {
    const auto request = std::make_shared<HttpRequest>();
    request->response_ = std::move(response);
    request->done_ = true;
    return request;
}

bool HttpRequest::AnyPending() { return pending_requests > 0; }

HttpRequest::Ptr HttpRequest::Start(std::unique_ptr<HttpTransfer> transfer, Callback done) {
    static TransferThread thread;

    const auto request = std::make_shared<HttpRequest>();
    const Ptr kept_alive = done ? request : nullptr;
    transfer->ReportProgressTo(request->progress_);
    transfer->deliver = [wanted = std::weak_ptr(request), kept_alive,
                         done = std::move(done)](HttpResponse response) {
        --pending_requests;
        const auto self = wanted.lock();
        if (!self) return;
        self->response_ = std::move(response);
        self->done_ = true;
        if (done) done(self->response_);
    };
    ++pending_requests;
    thread.Add(std::move(transfer));
    return request;
}

}  // namespace engine
