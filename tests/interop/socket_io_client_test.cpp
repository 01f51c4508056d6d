#include "engine/services/socket_io_client.h"

#include <gmock/gmock.h>

#include "core/files.h"
#include "core/main_thread.h"
#include "engine/services/services.h"
#include "engine/services/web_socket.h"
#include "tests/interop/node_server.h"
#include "tests/support/wait.h"

namespace {

using engine::SocketIoClient;
using testing::ElementsAre;
using namespace std::chrono_literals;

const std::string kPatientPingTimeout = "60000";

/// A client that writes down its connection events and the server's.
struct Recorder {
    Recorder(const std::string& url, int version, int attempts = 3,
             std::chrono::milliseconds answer_timeout = 60s, size_t largest_backlog = 64 << 20)
        : Recorder(url, {.engine_io_version = version,
                         .reconnection_attempts = attempts,
                         .timeout = 60s,
                         .answer_timeout = answer_timeout,
                         .largest_backlog = largest_backlog,
                         .reconnection_delay = 1ms}) {}
    Recorder(const std::string& url, const engine::SocketIoOptions& options)
        : client(SocketIoClient::Create(url, options)) {
        for (const char* event :
             {"connecting", "connect", "disconnect", "error", "reconnect_attempt", "reconnecting",
              "reconnect", "reconnect_failed"}) {
            client->On(event, [this, event](auto&) { events.push_back(event); });
        }
        for (const char* event : {"key", "echo", "told", "beat"}) {
            client->On(event, [this, event](auto& text) { heard[event].push_back(text); });
        }
        client->Open();
    }

    bool Hears(const std::string& event, size_t count = 1) {
        return Eventually([&] { return heard[event].size() >= count; });
    }
    bool Reaches(SocketIoClient::State state) {
        return Eventually([&] { return client->GetState() == state; });
    }

    std::shared_ptr<SocketIoClient> client;
    std::vector<std::string> events;
    std::map<std::string, std::vector<std::string>> heard;
};

/// The parameter is the Engine.IO version.
struct StockServer : testing::TestWithParam<int> {
    static std::string Package() { return GetParam() == 4 ? "socket.io" : "socket.io-v2"; }

    NodeServer server{"socket_io_server.js", {Package(), kPatientPingTimeout}};
    Recorder peer{server.Url(), GetParam()};
};

INSTANTIATE_TEST_SUITE_P(EngineIo, StockServer, testing::Values(4, 3),
                         testing::PrintToStringParamName());

TEST_P(StockServer, CarriesEventsHeldWhileOpeningAndHeartbeats) {
    const std::string korean = R"({"strMsg":"안녕, \"여왕\"\n👑"})";
    const std::string long_text(300'000, 'x');
    peer.client->Emit("echo", korean);
    peer.client->Emit("echo", long_text);
    EXPECT_TRUE(engine::ServicesAreBusy());

    ASSERT_TRUE(peer.Hears("echo", 2));
    ASSERT_TRUE(peer.Hears("beat", 3));
    EXPECT_THAT(peer.heard["echo"], ElementsAre(korean, long_text));
    EXPECT_THAT(peer.events, ElementsAre("connecting", "connect"));
    EXPECT_FALSE(engine::ServicesAreBusy());
}

TEST_P(StockServer, DropsTheLinkOverAMessageBeyondItsLimit) {
    // A veteran's lobby entry, 5,000 distinct cards at their third level and 20,000 items, is a
    // message of 1,840,980 bytes.
    constexpr size_t kVeteransEntry = 1'850'000;
    ASSERT_TRUE(peer.Hears("key"));
    peer.client->Emit("flood", std::to_string(kVeteransEntry));
    ASSERT_TRUE(peer.Hears("echo"));
    peer.client->Emit("flood", std::to_string(engine::WebSocket::kMaxMessageSize + 1));
    ASSERT_TRUE(Eventually([&] { return std::ranges::count(peer.events, "reconnect") == 1; }));
    peer.client->Emit("echo", "after");

    ASSERT_TRUE(peer.Hears("echo", 2));
    EXPECT_EQ(peer.heard["echo"][0].size(), kVeteransEntry);
    EXPECT_EQ(peer.heard["echo"][1], "after");
}

TEST_P(StockServer, ReconnectsToARestartedServerWithTheNewQuery) {
    ASSERT_TRUE(peer.Hears("key"));
    peer.client->SetQuery({{"key", "a&b=열쇠"}});
    server.Kill();
    ASSERT_TRUE(peer.Reaches(SocketIoClient::State::Reconnecting));
    peer.client->Emit("echo", "held");
    server.Start();

    ASSERT_TRUE(peer.Hears("echo"));
    EXPECT_THAT(peer.heard["key"], ElementsAre("", "a&b=열쇠"));
    EXPECT_THAT(peer.events, ElementsAre("connecting", "connect", "disconnect", "reconnect_attempt",
                                         "reconnecting", "connect", "reconnect"));
}

TEST_P(StockServer, GivesUpAfterItsAttempts) {
    ASSERT_TRUE(peer.Hears("key"));
    server.RefuseConnections();
    server.Kill();

    ASSERT_TRUE(peer.Reaches(SocketIoClient::State::Closed));
    EXPECT_EQ(std::ranges::count(peer.events, "reconnect_attempt"), 3);
    EXPECT_EQ(peer.events.back(), "reconnect_failed");
    EXPECT_FALSE(engine::ServicesAreBusy());
}

TEST_P(StockServer, StaysAwayWhenTheServerEndsTheSession) {
    peer.client->Emit("kick", "");
    ASSERT_TRUE(peer.Reaches(SocketIoClient::State::Closed));
    EXPECT_THAT(peer.events, ElementsAre("connecting", "connect", "disconnect"));
}

TEST_P(StockServer, CanBeDroppedInsideAHandlerAndStillSendsItsLastEvent) {
    Recorder witness(server.Url(), GetParam());
    ASSERT_TRUE(witness.Hears("key"));
    peer.client->On("echo", [&](auto&) {
        peer.client->Emit("tell_all", "goodbye");
        peer.client.reset();
    });
    peer.client->Emit("echo", "first");
    peer.client->Emit("echo", "second");

    ASSERT_TRUE(witness.Hears("told"));
    EXPECT_THAT(peer.heard["echo"], ElementsAre("first"));
}

TEST_P(StockServer, DropsTheLinkWhenAnEventGoesUnansweredOnly) {
    constexpr auto kAnswerTimeout = 300ms;
    Recorder asker(server.Url(), GetParam(), /*attempts=*/3, kAnswerTimeout);
    ASSERT_TRUE(asker.Hears("key"));
    std::vector<std::string> given_up;
    const auto ask = [&](const std::string& event) {
        asker.client->Emit(event, event, [&given_up, event] { given_up.push_back(event); });
    };
    const auto reconnects = [&] { return std::ranges::count(asker.events, "reconnect"); };
    const auto asked = std::chrono::steady_clock::now();
    ask("echo");
    ask("never_answered");
    ask("echo");
    ASSERT_TRUE(Eventually([&] { return reconnects() == 1; }));

    EXPECT_GE(std::chrono::steady_clock::now() - asked, kAnswerTimeout);
    EXPECT_THAT(given_up, ElementsAre("never_answered"));
    EXPECT_EQ(asker.heard["echo"].size(), 2);
    EXPECT_THAT(asker.events,
                ElementsAre("connecting", "connect", "disconnect", "reconnect_attempt",
                            "reconnecting", "connect", "reconnect"));
    // Answered questions and heartbeats keep a link up for longer than one time-out.
    for (int question = 0; question < 4; ++question) {
        ask("echo");
        std::this_thread::sleep_for(kAnswerTimeout / 2);
        ASSERT_TRUE(asker.Hears("echo", 3 + question));
    }
    // An answer that came in time counts, however long the game takes to get to it.
    ask("echo");
    std::this_thread::sleep_for(3 * kAnswerTimeout);
    ASSERT_TRUE(asker.Hears("echo", 7));
    EXPECT_EQ(std::ranges::count(asker.events, "disconnect"), 1);
    EXPECT_EQ(reconnects(), 1);
    EXPECT_EQ(given_up.size(), 1);
}

TEST_P(StockServer, DropsALinkWhoseEventsPileUpFasterThanTheGameTakesThem) {
    constexpr size_t kEventSize = 100'000, kLargestBacklog = 3 * kEventSize;
    Recorder busy(server.Url(), GetParam(), /*attempts=*/3, 60s, kLargestBacklog);
    ASSERT_TRUE(busy.Hears("key"));
    const auto flood = [&](int events) {
        for (int event = 0; event < events; ++event)
            busy.client->Emit("flood", std::to_string(kEventSize));
    };
    const auto reconnects = [&] { return std::ranges::count(busy.events, "reconnect"); };
    flood(10);
    // The game is busy elsewhere while they all arrive.
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(Eventually([&] { return reconnects() == 1; }));
    EXPECT_EQ(busy.heard["echo"].size(), 2) << "what fitted was taken, and nothing after it";

    // Taken as they come, they are no burden.
    for (size_t taken = 3; taken <= 12; ++taken) {
        flood(1);
        ASSERT_TRUE(busy.Hears("echo", taken));
    }
    EXPECT_EQ(reconnects(), 1);
}

TEST_P(StockServer, DropsALinkWhoseEventsCostMoreFramesThanTheGameAffords) {
    // Each event may cost a frame's budget, and costs it: a frame takes one.
    constexpr uint64_t kFrame = core::MainThread::kFrameWork;
    Recorder costly(server.Url(), {.engine_io_version = GetParam(),
                                   .timeout = 60s,
                                   .answer_timeout = 60s,
                                   .event_work = kFrame,
                                   .reconnection_delay = 1ms});
    int handled = 0;
    costly.client->On("echo", [&](auto&) {
        ++handled;
        core::MainThread::Spend(kFrame);
    });
    ASSERT_TRUE(costly.Hears("key"));
    const auto reconnects = [&] { return std::ranges::count(costly.events, "reconnect"); };
    for (int event = 0; event < 20; ++event) costly.client->Emit("echo", "x");
    // They all arrive before the game takes them.
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(Eventually([&] { return reconnects() == 1; }));
    EXPECT_EQ(handled, core::MainThread::kFramesBehind + 1);

    // Taken as they come, with the frames between them that let go of what each spent, they are
    // no burden.
    constexpr int kFramesBetween =
        kFrame / (core::MainThread::kLaneShare / core::MainThread::kSteadyShare) + 1;
    for (int event = 0; event < 10; ++event) {
        costly.client->Emit("echo", "x");
        ASSERT_TRUE(
            Eventually([&] { return handled == core::MainThread::kFramesBehind + 2 + event; }));
        for (int frame = 0; frame < kFramesBetween; ++frame) core::MainThread::RunPosted();
    }
    EXPECT_EQ(reconnects(), 1);
}

TEST_P(StockServer, GivesUpALinkThatIsNeverOfUseAndNotOneThatAnswersBetweenItsDrops) {
    // Each event may cost a frame's budget, and costs it, so that twenty at once drop the link.
    static constexpr uint64_t kFrame = core::MainThread::kFrameWork;
    const auto costly = [&](const std::string& url, std::chrono::milliseconds stays_up_after) {
        auto recorder = std::make_unique<Recorder>(
            url, engine::SocketIoOptions{.engine_io_version = GetParam(),
                                         .reconnection_attempts = 2,
                                         .stays_up_after = stays_up_after,
                                         .timeout = 60s,
                                         .answer_timeout = 60s,
                                         .event_work = kFrame,
                                         .reconnection_delay = 1ms});
        recorder->client->On("echo", [](auto&) { core::MainThread::Spend(kFrame); });
        return recorder;
    };
    const auto count = [](const Recorder& recorder, std::string_view event) {
        return std::ranges::count(recorder.events, event);
    };
    // Frames far apart, so that all of a flood arrives before the game takes it.
    const auto in_slow_frames = [](const auto& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(30ms);
            while (core::MainThread::RunPosted() > 0 && !condition()) {
            }
        }
        return condition();
    };
    const auto given_up = [](const Recorder& recorder) {
        return recorder.client->GetState() == SocketIoClient::State::Closed;
    };

    // A server that floods every connection is given up after the tries, however often each of
    // them connects.
    const auto flooded = costly(server.Url() + "/?flood=20", 10s);
    ASSERT_TRUE(in_slow_frames([&] { return given_up(*flooded); }))
        << testing::PrintToString(flooded->events);
    EXPECT_EQ(count(*flooded, "connect"), 3);
    EXPECT_EQ(count(*flooded, "reconnect_attempt"), 2);
    EXPECT_EQ(flooded->events.back(), "reconnect_failed");

    // So is one that stays up and answers before it floods: each link was taken up again.
    const auto answers_then_floods = costly(server.Url(), 300ms);
    for (int link = 1; link <= 3; ++link) {
        ASSERT_TRUE(answers_then_floods->Hears("key", link));
        std::this_thread::sleep_for(400ms);
        for (int event = 0; event < 20; ++event) answers_then_floods->client->Emit("echo", "x");
        ASSERT_TRUE(in_slow_frames([&] {
            return count(*answers_then_floods, "disconnect") == link ||
                   given_up(*answers_then_floods);
        }));
    }
    EXPECT_TRUE(in_slow_frames([&] { return given_up(*answers_then_floods); }));
    EXPECT_EQ(count(*answers_then_floods, "connect"), 3);

    // A network that drops each link soon after it opens: a link that answered nothing in that
    // time was of no use, and the client gives up after its tries.
    const std::string dropping = server.Url() + "/?drop_after=300";
    const auto idle = costly(dropping, 60s);
    ASSERT_TRUE(in_slow_frames([&] { return given_up(*idle); }));
    EXPECT_EQ(count(*idle, "connect"), 3);
    EXPECT_EQ(idle->events.back(), "reconnect_failed");

    // Links that carry the game's requests and their answers each time are taken up again for as
    // long as they drop, where a link had to stay up for a minute.
    const auto asking = costly(dropping, 60s);
    for (int link = 1; link <= 5; ++link) {
        ASSERT_TRUE(asking->Hears("key", link)) << testing::PrintToString(asking->events);
        asking->client->Emit("echo", "x");
        ASSERT_TRUE(asking->Hears("echo", link));
    }
    ASSERT_TRUE(asking->Hears("key", 6));
    EXPECT_EQ(count(*asking, "reconnect"), 5);
    EXPECT_EQ(count(*asking, "reconnect_failed"), 0);

    // What the game sends in answer to the server is no request of its own: a server that has it
    // answer each link's news, and answers that, is of no more use than one that answers nothing.
    const auto prompted = costly(dropping, 60s);
    prompted->client->On("key", [&](auto&) { prompted->client->Emit("echo", "x"); });
    ASSERT_TRUE(in_slow_frames([&] { return given_up(*prompted); }));
    EXPECT_EQ(count(*prompted, "connect"), 3);
    EXPECT_EQ(prompted->heard["echo"].size(), 3u);
}

TEST(SocketIoClient, NoticesASilentServer) {
    NodeServer server("socket_io_server.js", {"socket.io", "500"});
    Recorder peer(server.Url(), 4, /*attempts=*/100);
    ASSERT_TRUE(peer.Reaches(SocketIoClient::State::Open));
    server.Freeze();
    EXPECT_TRUE(peer.Reaches(SocketIoClient::State::Reconnecting));
}

TEST(SocketIoClient, GivesALongAnswerTheTimeItTakesAndGivesUpWhenTheLinkFallsSilent) {
    // 300 KB that a link of 150 KB/s brings in two answer time-outs, as 64 kbit/s in 30 s would.
    constexpr auto kAnswerTimeout = 1s;
    const std::string answer_size = "300000";
    NodeServer server("socket_io_server.js", {"socket.io", kPatientPingTimeout}, 150'000);
    Recorder asker(server.Url(), 4, /*attempts=*/0, kAnswerTimeout);
    ASSERT_TRUE(asker.Hears("key"));
    int given_up = 0;
    asker.client->On("S_C_LONG", [&](auto& text) { asker.heard["S_C_LONG"].push_back(text); });
    const auto ask = [&] { asker.client->Emit("C_S_LONG", answer_size, [&] { ++given_up; }); };

    const auto asked = std::chrono::steady_clock::now();
    ask();
    ASSERT_TRUE(asker.Hears("S_C_LONG"));
    EXPECT_GT(std::chrono::steady_clock::now() - asked, 3 * kAnswerTimeout / 2);
    EXPECT_EQ(given_up, 0);

    // Broken off halfway, it is given up once nothing has come for the time-out.
    ask();
    std::this_thread::sleep_for(3 * kAnswerTimeout / 2);
    EXPECT_EQ(given_up, 0);
    server.Freeze();
    ASSERT_TRUE(Eventually([&] { return given_up == 1; }));
    EXPECT_EQ(asker.heard["S_C_LONG"].size(), 1);
    EXPECT_THAT(asker.events,
                ElementsAre("connecting", "connect", "disconnect", "reconnect_failed"));
}

TEST(SocketIoClient, TakesALinkThatTricklesForASilentOneAndOneThatKeepsTheSlowestRateForALiveOne) {
    // The slowest rate is 1 KiB/s. A heartbeat of 0.55 s or 2.05 s, or an answer time-out of 1 s,
    // passes many times over while each message arrives.
    const struct {
        const char* ping_timeout;
        size_t link_rate;
        const char* size;
        std::chrono::milliseconds answer_timeout;
        bool kept;
    } cases[] = {
        {"500", 150'000, "300000", 60s, true},
        {"2000", 400, "30000", 60s, false},
        {kPatientPingTimeout.c_str(), 200, "30000", 1s, false},
    };
    for (const auto& [ping_timeout, link_rate, size, answer_timeout, kept] : cases) {
        SCOPED_TRACE(testing::Message() << link_rate << " B/s, answer time-out " << answer_timeout);
        NodeServer server("socket_io_server.js", {"socket.io", ping_timeout}, link_rate);
        Recorder peer(server.Url(), 4, /*attempts=*/0, answer_timeout);
        ASSERT_TRUE(peer.Hears("key"));
        peer.client->On("S_C_LONG", [&](auto& text) { peer.heard["S_C_LONG"].push_back(text); });
        int given_up = 0;
        const auto asked = std::chrono::steady_clock::now();
        peer.client->Emit("C_S_LONG", size, [&] { ++given_up; });
        if (kept) {
            // The server itself gives up the client that cannot answer its pings meanwhile, but
            // only after the message.
            ASSERT_TRUE(peer.Hears("S_C_LONG"));
            EXPECT_GT(std::chrono::steady_clock::now() - asked, 1s);
            EXPECT_EQ(given_up, 0);
        } else {
            ASSERT_TRUE(peer.Reaches(SocketIoClient::State::Closed));
            EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s);
            EXPECT_THAT(peer.events,
                        ElementsAre("connecting", "connect", "disconnect", "reconnect_failed"));
            EXPECT_EQ(given_up, answer_timeout < 60s ? 1 : 0);
        }
        EXPECT_EQ(peer.heard["S_C_LONG"].size(), kept ? 1u : 0u);
    }
}

TEST(SocketIoClient, WaitsForALongAnswerAsItArrivesButNotForOtherMessages) {
    // The usual answer time-out and slowest rate, and the links, 50 times as quick.
    constexpr int kQuicker = 50;
    const engine::SocketIoOptions usual;
    const struct {
        size_t link_rate;
        const char* request;
        /// Of the answer, of a second of other events, or of the one other message.
        const char* size;
        /// Asked at once, so that the server answers one after the other.
        int questions;
        bool answered;
    } cases[] = {
        {8'000, "C_S_LONG", "300000", 2, true},
        {4'000, "C_S_LONG", "1000000", 1, true},
        {8'000, "C_S_CHATTER", "55000", 1, false},
        // One message of another name that arrives as slowly as an answer may: it held the
        // request for 930 s.
        {1'100, "C_S_QUIET", "1000000", 1, false},
    };
    for (const auto& [link_rate, request, size, questions, answered] : cases) {
        SCOPED_TRACE(testing::Message() << request << " " << size << " at " << link_rate << " B/s");
        NodeServer server("socket_io_server.js", {"socket.io", kPatientPingTimeout},
                          link_rate * kQuicker);
        Recorder peer(server.Url(), {.reconnection_attempts = 0,
                                     .timeout = 60s,
                                     .answer_timeout = usual.answer_timeout / kQuicker,
                                     .slowest_rate = usual.slowest_rate * kQuicker,
                                     .reconnection_delay = 1ms});
        ASSERT_TRUE(peer.Hears("key"));
        peer.client->On("S_C_LONG", [&](auto& text) { peer.heard["S_C_LONG"].push_back(text); });
        int given_up = 0;
        const auto asked = std::chrono::steady_clock::now();
        for (int question = 0; question < questions; ++question)
            peer.client->Emit(request, size, [&] { ++given_up; });
        if (answered) {
            ASSERT_TRUE(peer.Hears("S_C_LONG", questions));
            EXPECT_GT(std::chrono::steady_clock::now() - asked, usual.answer_timeout / kQuicker);
            EXPECT_EQ(peer.heard["S_C_LONG"].back().size(), std::stoul(size));
            EXPECT_EQ(given_up, 0);
        } else {
            // Two minutes, where events that keep the slowest rate used to hold it for the time
            // that a message of the largest size takes at that rate: 18 minutes.
            ASSERT_TRUE(peer.Reaches(SocketIoClient::State::Closed));
            EXPECT_LT(std::chrono::steady_clock::now() - asked,
                      std::chrono::milliseconds(120s) / kQuicker);
            EXPECT_EQ(given_up, 1);
        }
    }
}

TEST(SocketIoClient, NeedsATrustedCertificateForItsHost) {
    const LocalCertificate local;
    const std::string& certificate = local.certificate;
    NodeServer server("socket_io_server.js",
                      {"socket.io", kPatientPingTimeout, certificate, local.key});
    const auto connects = [&](const std::string& origin) {
        Recorder peer(server.Url(origin), 4, /*attempts=*/0);
        return Eventually([] { return !SocketIoClient::AnyConnecting(); }) &&
               peer.events.back() == "connect";
    };

    EXPECT_FALSE(connects("https://localhost"));
    setenv("SSL_CERT_FILE", certificate.c_str(), 1);
    EXPECT_TRUE(connects("https://localhost"));
    EXPECT_FALSE(connects("https://127.0.0.1"));
    unsetenv("SSL_CERT_FILE");
}

}  // namespace
