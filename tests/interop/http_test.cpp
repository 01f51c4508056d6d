#include "engine/services/http.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <limits>

#include "core/files.h"
#include "engine/services/device.h"
#include "engine/services/download_cache.h"
#include "engine/services/services.h"
#include "tests/interop/node_server.h"
#include "tests/support/wait.h"

namespace {

using namespace engine;

HttpResponse Finish(const HttpRequest::Ptr& request) {
    EXPECT_TRUE(Eventually([&] { return request->IsDone(); }));
    return request->Response();
}

/// Sets the pace of the requests started while it lives.
struct PaceWhileAlive {
    explicit PaceWhileAlive(HttpPace pace) : usual(std::exchange(HttpRequest::pace, pace)) {}
    ~PaceWhileAlive() { HttpRequest::pace = usual; }
    HttpPace usual;
};

struct Http : testing::Test {
    Http() { Device::SetFolders(folder.Path(), folder.Path()); }

    const core::TemporaryFolder folder;
    NodeServer server{"http_server.js", {"the secret"}};
    const std::string file = server.Url() + "/file";
    const ContentHash hash = ContentHash::Of(core::AsBytes("0123456789"));
};

TEST_F(Http, GetsFilesAndReportsFailures) {
    EXPECT_EQ(Finish(HttpRequest::Get(server.Url() + "/moved")).Text(), "0123456789");
    EXPECT_EQ(HttpRequest::GetBlocking(file).Text(), "0123456789");

    const HttpResponse missing = Finish(HttpRequest::Get(server.Url() + "/missing"));
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());
    for (const std::string& local : {server.Url() + "/escape", std::string("file:///etc/passwd")}) {
        const HttpResponse response = Finish(HttpRequest::Get(local));
        EXPECT_TRUE(!response.Ok() && response.body.empty()) << local;
    }
}

TEST_F(Http, GivesUpATransferThatFallsBehindThePaceWhateverItsSize) {
    using namespace std::chrono_literals;
    const PaceWhileAlive quick_pace({.lead = 200ms, .slowest_rate = 1000});
    // Ten bytes a second, for which the listed size, the announced one or the most that a request
    // takes would allow a second, a thousand or days.
    const struct {
        const char* route;
        size_t largest;
        bool to_file;
    } cases[] = {
        {"/trickle", 2000, true},
        {"/trickled-megabyte", 2'000'000, true},
        {"/trickled-megabyte", HttpRequest::kLargestBody, false},
        {"/drip", HttpRequest::kLargestBody, false},
    };
    for (const auto& [route, largest, to_file] : cases) {
        SCOPED_TRACE(route);
        const auto started = std::chrono::steady_clock::now();
        const std::string url = server.Url() + route;
        const HttpResponse held =
            Finish(to_file ? HttpRequest::Download(url, folder.Path() / "partial", largest, {})
                           : HttpRequest::Get(url, {}, largest));
        EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
        EXPECT_EQ(held.error, "the transfer fell 0.2 s behind 1000 B/s");
        EXPECT_TRUE(held.body.empty());
    }
    // Eight that move at once from one host share its pace, each with eight times the lead: 1.7 s.
    std::vector<HttpRequest::Ptr> eight;
    for (int drip = 0; drip < 8; ++drip) eight.push_back(HttpRequest::Get(server.Url() + "/drip"));
    const auto started = std::chrono::steady_clock::now();
    for (const auto& drip : eight)
        EXPECT_EQ(Finish(drip).error, "the transfer fell 0.2 s behind 1000 B/s");
    EXPECT_LT(std::chrono::steady_clock::now() - started, 6s);

    EXPECT_EQ(Finish(HttpRequest::Get(file)).Text(), "0123456789");
}

TEST_F(Http, TakesAHostThatAnswersWithoutABodyForOneThatIsHeard) {
    using namespace std::chrono_literals;
    // A stall of twenty times an answer's delay, which a test server on a busy machine keeps.
    const PaceWhileAlive quick_stall({.stall = 2s});
    // Answers of no bytes, each a tenth of a second late, eight at a time: four seconds in all.
    std::vector<HttpRequest::Ptr> requests;
    for (int request = 0; request < 320; ++request)
        requests.push_back(HttpRequest::Get(server.Url() + "/later"));
    const auto started = std::chrono::steady_clock::now();
    for (const auto& request : requests) {
        const HttpResponse response = Finish(request);
        EXPECT_TRUE(response.Ok() && response.body.empty()) << response.error;
    }
    EXPECT_GT(std::chrono::steady_clock::now() - started, 3s);
}

TEST_F(Http, PostsAFormAndCallsBackWithoutAHandle) {
    std::string answer;
    HttpRequest::PostForm(server.Url() + "/form", {{"b", "1 + 1&"}, {"a", "한글"}},
                          [&](HttpResponse& response) { answer = response.Text(); });
    ASSERT_TRUE(Eventually([] { return !ServicesAreBusy(); }));
    EXPECT_EQ(answer, R"([["b","1 + 1&"],["a","한글"]])");
}

TEST_F(Http, SignsAnUpload) {
    const auto put = [&](const std::string& secret) {
        return Finish(HttpRequest::PutSigned(server.Url() + "/bucket/object", {1, 0, 2},
                                             "application/zip", {"region", "id", secret}));
    };
    const HttpResponse accepted = put("the secret");
    EXPECT_EQ(accepted.status, 200);
    EXPECT_EQ(accepted.Text(), "application/zip");
    EXPECT_EQ(put("another").status, 403);
}

TEST_F(Http, CancelsARequestThatIsDropped) {
    auto request = HttpRequest::Get(server.Url() + "/half");
    ASSERT_TRUE(Eventually([&] { return request->Progress() == 0.5f; }));
    request.reset();
    EXPECT_TRUE(Eventually([] { return !ServicesAreBusy(); }));
}

TEST_F(Http, CachesOnlyWholeDownloadsThatMatchTheirHash) {
    const std::string half = server.Url() + "/half";
    const auto interrupted = DownloadCache::Fetch(half, hash);
    ASSERT_TRUE(Eventually([&] { return interrupted->Progress() == 0.5f; }));
    HttpRequest::GetBlocking(server.Url() + "/break");
    EXPECT_FALSE(Finish(interrupted).Ok());
    EXPECT_FALSE(DownloadCache::Contains(half, hash));

    EXPECT_FALSE(Finish(DownloadCache::Fetch(file, ContentHash{})).Ok());
    EXPECT_FALSE(DownloadCache::Contains(file, ContentHash{}));

    EXPECT_TRUE(Finish(DownloadCache::Fetch(file, hash)).Ok());
    EXPECT_EQ(DownloadCache::Fetch(file, hash)->Response().Text(), "0123456789");
    EXPECT_TRUE(DownloadCache::Clear());
    EXPECT_FALSE(DownloadCache::Contains(file, hash));
}

TEST_F(Http, StopsABodyBeyondItsLimitAndCachesNothingOfIt) {
    // Without a limit of its own, a request holds at most the largest body.
    for (const char* route : {"/endless", "/announced"}) {
        EXPECT_EQ(Finish(HttpRequest::Get(server.Url() + route)).error,
                  "the body is larger than 33554432 bytes")
            << route;
    }
    for (const char* route : {"/endless", "/announced"}) {
        const HttpResponse response = Finish(HttpRequest::Get(server.Url() + route, {}, 1000));
        EXPECT_EQ(response.error, "the body is larger than 1000 bytes") << route;
        EXPECT_TRUE(response.body.empty());

        // Listed as the ten bytes of "/file", served as far more.
        const std::string listed = server.Url() + route;
        EXPECT_EQ(Finish(DownloadCache::Download(listed, hash, 10)).error,
                  "the body is larger than 10 bytes");
        EXPECT_FALSE(DownloadCache::Contains(listed, hash));
    }
    EXPECT_FALSE(Finish(DownloadCache::Download(file, hash, 9)).Ok());
    EXPECT_FALSE(DownloadCache::Contains(file, hash));
    EXPECT_FALSE(Finish(DownloadCache::Download(file, ContentHash{}, 10)).Ok());
    EXPECT_FALSE(DownloadCache::Contains(file, ContentHash{}));

    const HttpResponse whole = Finish(DownloadCache::Download(file, hash, 10));
    EXPECT_TRUE(whole.Ok() && whole.body.empty());
    EXPECT_EQ(DownloadCache::Read(file, hash), core::ToBytes("0123456789"));
    // Nothing is left of the partial files.
    EXPECT_THAT(core::FilesUnder(folder.Path()), testing::SizeIs(1));
}

TEST_F(Http, StoringAFileLeavesOtherDownloadsOfItAlone) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Finish(DownloadCache::Download(file, hash, 10)).Ok());
    const fs::path cached = folder.Path() / core::FilesUnder(folder.Path()).at(0);
    const fs::path versions = cached.parent_path();
    // A running download of this process, one left by a process that has ended, an older version.
    const std::string running = fmt::format(".partial-{}-1000", getpid());
    const std::string ended = fmt::format(".partial-{}-1", std::numeric_limits<pid_t>::max());
    const std::string older = ContentHash::Of(core::AsBytes("012345678")).ToString();
    const auto store = [&](const std::function<HttpRequest::Ptr()>& start) {
        fs::remove(cached);
        for (const std::string& name : {running, ended, older})
            ASSERT_TRUE(core::WriteFileAtomically(versions / name, std::string_view("01234")));
        ASSERT_TRUE(Finish(start()).Ok());
        EXPECT_THAT(core::FilesUnder(versions),
                    testing::UnorderedElementsAre(cached.filename().string(), running));
    };
    store([&] { return DownloadCache::Download(file, hash, 10); });
    store([&] { return DownloadCache::Fetch(file, hash); });
}

TEST_F(Http, DownloadsADamagedCacheFileAgain) {
    Finish(DownloadCache::Fetch(file, hash));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file()) resize_file(entry.path(), 3);
    }
    EXPECT_EQ(Finish(DownloadCache::Fetch(file, hash)).Text(), "0123456789");
}

/// The sample host's bundles over HTTP/2 and a link of 64 kbit/s, with the link and the pace
/// 16 times as quick. HTTP/2 could carry all requests on one connection, each with a sliver of the
/// link; the pace counts on eight at a time. Eight transfers sharing 64 kbit/s each fall a little
/// behind the slowest pace, and live on its lead of 30 s, which the speed-up must leave long
/// enough for a loaded machine's pauses.
struct Http2 : testing::Test {
    static constexpr int kQuicker = 16;

    Http2() { setenv("SSL_CERT_FILE", local.certificate.c_str(), 1); }
    ~Http2() override { unsetenv("SSL_CERT_FILE"); }

    /// Every bundle at once, as a first install asks for them.
    std::vector<std::pair<std::string, HttpRequest::Ptr>> DownloadAll() {
        std::vector<std::pair<std::string, HttpRequest::Ptr>> downloads;
        for (const auto& entry : std::filesystem::directory_iterator(bundles)) {
            const std::string name = entry.path().filename();
            downloads.emplace_back(name,
                                   HttpRequest::Download(host + "/" + name, folder.Path() / name,
                                                         entry.file_size(), {}));
        }
        EXPECT_GT(downloads.size(), 200);
        return downloads;
    }

    const PaceWhileAlive pace{
        {.lead = HttpPace{}.lead / kQuicker, .slowest_rate = HttpPace{}.slowest_rate * kQuicker}};
    const core::TemporaryFolder folder;
    const std::filesystem::path bundles = core::BuildFolder() / "content/server/aos";
    const LocalCertificate local;
    NodeServer server{"http2_server.js",
                      {local.certificate, local.key, bundles},
                      /*link_rate=*/8'000 * kQuicker};
    const std::string host = server.Url("https://localhost");
};

TEST_F(Http2, BringsAFirstInstallOverASlowLinkThatItsTransfersShare) {
    for (const auto& [name, download] : DownloadAll()) {
        EXPECT_EQ(Finish(download).error, "") << name;
        EXPECT_EQ(file_size(folder.Path() / name), file_size(bundles / name)) << name;
    }
    EXPECT_LE(std::stoi(Finish(HttpRequest::Get(host + "/most")).Text()), 8);
}

TEST_F(Http2, FailsAllThatWaitForAHostThatFallsSilentAtOnce) {
    using namespace std::chrono_literals;
    // A second without a byte for each of the eight that move, which would otherwise hold each
    // turn of eight for that long.
    HttpRequest::pace.stall = 1s;
    const auto downloads = DownloadAll();
    ASSERT_TRUE(Eventually([&] { return downloads[20].second->IsDone(); }));
    server.Freeze();
    const auto frozen = std::chrono::steady_clock::now();

    // Those that were moving may notice by themselves.
    int given_up = 0;
    for (const auto& [name, download] : downloads)
        given_up += Finish(download).error.starts_with("the host has sent nothing for");
    EXPECT_LT(std::chrono::steady_clock::now() - frozen, 12s);
    EXPECT_GT(given_up, 150);
}

/// Eight files that move at once from one host over a link that carries just what they need
/// together, each at half the slowest pace, as eight bundles of 1.5 MB over 64 kbit/s move: 60 KB
/// over 4,000 B/s (32 kbit/s), with the link, the pace and the stall eight times as quick. Over
/// HTTP/2 they share one connection; over HTTP/1.1 each has its own, whose bytes come a whole
/// record of 16 KiB at a time, so that each waits for its first bytes, and between records, as long
/// as eight records take over the link: 33 s, and 4 s here.
struct SlowHost : testing::TestWithParam<std::string> {
    static constexpr int kQuicker = 8, kFiles = 8;
    static constexpr size_t kFileSize = 60'000;

    SlowHost() {
        setenv("SSL_CERT_FILE", local.certificate.c_str(), 1);
        for (int file = 0; file < kFiles; ++file) {
            EXPECT_TRUE(core::WriteFileAtomically(served.Path() / fmt::format("{}.sd", file),
                                                  std::string(kFileSize, 'a' + file)));
        }
    }
    ~SlowHost() override { unsetenv("SSL_CERT_FILE"); }

    const PaceWhileAlive pace{{.lead = HttpPace{}.lead / kQuicker,
                               .slowest_rate = HttpPace{}.slowest_rate * kQuicker,
                               .stall = HttpPace{}.stall / kQuicker}};
    const core::TemporaryFolder served, folder;
    const LocalCertificate local;
    NodeServer server{"http2_server.js",
                      {local.certificate, local.key, served.Path(), GetParam()},
                      /*link_rate=*/4'000 * kQuicker};
    const std::string host = server.Url("https://localhost");
};

INSTANTIATE_TEST_SUITE_P(Protocols, SlowHost, testing::Values("h2", "http/1.1"),
                         [](const auto& info) { return info.param == "h2" ? "h2" : "http1"; });

TEST_P(SlowHost, TakesEightFilesThatShareItsLinkEachBelowThePace) {
    // Each was held to the whole pace, and all eight were given up a little past half way; and
    // held to the whole stall, they were given up before their first bytes.
    std::vector<HttpRequest::Ptr> downloads;
    for (int file = 0; file < kFiles; ++file) {
        const std::string name = fmt::format("{}.sd", file);
        downloads.push_back(
            HttpRequest::Download(host + "/" + name, folder.Path() / name, kFileSize, {}));
    }
    const auto started = std::chrono::steady_clock::now();
    for (int file = 0; file < kFiles; ++file) {
        EXPECT_EQ(Finish(downloads[file]).error, "") << file;
        EXPECT_EQ(file_size(folder.Path() / fmt::format("{}.sd", file)), kFileSize) << file;
    }
    // They shared the link: 15 s for all.
    using namespace std::chrono_literals;
    EXPECT_GT(std::chrono::steady_clock::now() - started, 12s);
    EXPECT_LE(std::stoi(Finish(HttpRequest::Get(host + "/most")).Text()), kFiles);
}

}  // namespace
