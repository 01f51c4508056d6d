// HTTP requests that run in the background and are polled, or call back, on the main thread.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/bytes.h"
#include "core/url.h"
#include "engine/objects/routine.h"

namespace engine {

struct HttpResponse {
    static constexpr int kOk = 200;

    bool Ok() const { return error.empty(); }
    std::string Text() const { return std::string(core::AsText(body)); }

    /// 0 when no answer came.
    int status = 0;
    /// Empty when the whole of an answer with a status from 200 to 299 arrived.
    std::string error;
    core::Bytes body;
};

/// What a cloud object store needs to accept an upload.
struct ObjectStoreKey {
    std::string region;
    std::string id;
    std::string secret;
};

/// The slowest pace that a host may keep, counted for each transfer as it goes from when its
/// request has a connection: it is given up once what it has moved, either way, falls `lead` behind
/// `slowest_rate`, whatever its size, and once nothing of it has moved for `stall`. A transfer that
/// moves beside others to its host is held to its share: with eight, to an eighth of the rate and
/// eight times the lead, so that the host as a whole keeps the pace. A host that trickles a few
/// bytes a second is given up within a minute for each transfer that it moves alone, and in some
/// four for eight at once, while eight honest transfers that share a slow mobile link, each well
/// below the rate, keep their shares as long as the link carries 1 KiB/s, over HTTP/1.1 or HTTP/2
/// alike; the others wait for their turn.
struct HttpPace {
    std::chrono::milliseconds lead{30'000};
    /// Bytes a second, for all that move to one host.
    double slowest_rate = 1024;
    /// How long a transfer may move nothing, counted at its share as the lead is: with eight moving
    /// to its host, eight times as long. Also how long a host may send nothing for each transfer
    /// that it has moving, before all of them and those that wait for it fail. Over a secure
    /// connection a transfer's bytes come a whole record of up to 16 KiB at a time, which eight
    /// transfers sharing 32 kbit/s wait 33 s for.
    std::chrono::milliseconds stall{30'000};
};

/// Speaks only HTTP and HTTPS, verifies certificates and follows redirects. A request with a
/// callback always runs to its end; one without is cancelled when its last pointer goes.
///
///     const auto request = HttpRequest::Get(url);
///     co_await request->Finished();
class HttpRequest {
public:
    using Ptr = std::shared_ptr<HttpRequest>;
    /// May turn the response into a failure before anyone who polls sees it.
    using Callback = std::function<void(HttpResponse&)>;
    /// The most that a body may have in memory, unless a request says less. The bodies held to it
    /// are those that the hash table does not list: the heaviest honest one is a language's text
    /// table fetched by its address, which for a game of twenty times the sample's 1,171 texts
    /// is some 1.6 MB; the bound is twenty times that, so that a page of the demo web shop fits
    /// too, and a server that sends without end is stopped at it.
    static constexpr size_t kLargestBody = size_t{32} << 20;

    /// A body that passes `largest` bytes, or that the server announces as larger, ends the
    /// transfer with an error and is dropped, and so does one that falls behind `pace`.
    static Ptr Get(const std::string& url, Callback done = {}, size_t largest = kLargestBody);
    /// As `Get`, but the body is written to `file` as it arrives and `HttpResponse::body` stays
    /// empty. The file is created when the transfer takes its turn, so that those waiting for
    /// theirs hold no file open, and the request fails when it cannot be. It is left as the
    /// transfer ended, for the caller to keep or remove.
    static Ptr Download(const std::string& url, const std::filesystem::path& file, size_t largest,
                        Callback done);
    /// Names the file of a download. It runs on the transfer thread, when the transfer takes its
    /// turn, and may prepare the file's folder; an empty path fails the request, and none at all
    /// ends it at once as a success without a body, for a file that needs no fetching after all.
    using FileMaker = std::function<std::optional<std::filesystem::path>()>;
    /// As the other `Download`, but what the file needs is done only when the transfer takes its
    /// turn, so that asking for thousands of downloads at once costs the caller little.
    static Ptr Download(const std::string& url, FileMaker make_file, size_t largest, Callback done);
    static Ptr PostForm(const std::string& url, const core::UrlFields& fields, Callback done = {});
    /// Signed with Signature Version 4.
    static Ptr PutSigned(const std::string& url, core::Bytes body, const std::string& content_type,
                         const ObjectStoreKey& key, Callback done = {});
    /// Returns only when the transfer has ended.
    static HttpResponse GetBlocking(const std::string& url);
    /// A request whose answer is known already.
    static Ptr Completed(HttpResponse response);

    static bool AnyPending();

    /// For the requests started from now on. Tests quicken it.
    static inline HttpPace pace;

    bool IsDone() const { return done_; }
    /// For a routine, which has to hold the request while it waits.
    Until Finished() const {
        return Until([this] { return done_; });
    }
    /// From 0 to 1. It stays 0 until the end when the server names no length.
    float Progress() const { return done_ ? 1 : progress_->load(); }
    /// Empty until the request is done.
    const HttpResponse& Response() const { return response_; }

private:
    static Ptr Start(std::unique_ptr<class HttpTransfer> transfer, Callback done);

    bool done_ = false;
    /// The transfer watches it, and gives up once it is gone.
    std::shared_ptr<std::atomic<float>> progress_ = std::make_shared<std::atomic<float>>();
    HttpResponse response_;
};

}  // namespace engine
