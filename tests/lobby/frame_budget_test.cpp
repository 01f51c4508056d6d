// What the game link's replies may cost a frame together: a frame takes what it can afford, the
// rest waits for the next frames in order, and a link that they leave behind is dropped.
#include "connection/message_work.h"
#include "core/main_thread.h"
#include "core/socket_io_packet.h"
#include "engine/services/socket_io_client.h"
#include "engine/services/socket_io_link.h"
#include "net/packet/json_form.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/shop_messages.h"
#include "tests/support/cpu_time.h"
#include "tests/ui/lobby_test_base.h"
#include "ui/prebuilt.h"

namespace {

using namespace Protocol::CGamePacket;
using namespace std::chrono_literals;
using core::MainThread;

class LobbyFrames : public LobbyTest {
protected:
    LobbyFrames() { AddWindows({"cube_result"}); }

    /// Posts the reply as the game link, or `on`, hands its events to the main thread.
    void Send(const std::string& event, const std::string& text,
              const std::shared_ptr<MainThread::Lane>& on = nullptr) {
        const uint64_t weight = core::SocketIoPacket::Event(event, text).Encode().size() +
                                engine::SocketIoLink::kEventCost;
        MainThread::Post(on ? on : link, weight + MessageWork::kLobbyEvent, [event, text, weight] {
            MainThread::Spend(weight);
            NiStub_G2C::Dispatch(event, text);
        });
    }
    size_t Handled(const std::string& event) const {
        return std::ranges::count(log.Lines(core::LogLevel::Info),
                                  "[Web] : " + event + " = SUCCESS");
    }

    int floods = 0;
    std::shared_ptr<MainThread::Lane> link =
        std::make_shared<MainThread::Lane>([this] { ++floods; });
};

TEST_F(LobbyFrames, TakesAFewCostlyRepliesAFrameAndDropsTheLinkThatKeepsSendingThem) {
    // Cards without fields, a few bytes each that report two events and spend most of a reply's
    // budget: 1,000 copies of 240 such cards, 738 bytes, took 56 to 102 s in one frame when an
    // event was charged what it then cost. 1,900 spend 30 Mi of the 32 Mi now.
    std::string cube = "{\"listCardInfo\":[";
    for (int card = 0; card < 1'900; ++card) cube += card ? ",{}" : "{}";
    cube += "]}";
    ASSERT_LT(cube.size(), 6'000u);
    for (int copy = 0; copy < 1'000; ++copy) Send("G_C_SHOP_BUY_CUBE", cube);
    // Another link's news is not held up behind them.
    int other_news = 0;
    MainThread::Post(std::make_shared<MainThread::Lane>(nullptr), MessageWork::kLobbyReply,
                     [&] { ++other_news; });

    std::chrono::nanoseconds slowest{}, all{};
    for (int frame = 0; frame < MainThread::kFramesBehind + 3; ++frame) {
        const auto took = CpuTimeOf([&] { RunFrames(); });
        slowest = std::max(slowest, took);
        all += took;
        if (frame == 0) {
            EXPECT_EQ(other_news, 1);
        }
    }
    EXPECT_LT(slowest, 1s);
    EXPECT_LT(all, 2s);
    EXPECT_EQ(floods, 1);
    EXPECT_EQ(Handled("G_C_SHOP_BUY_CUBE"), 2 * (MainThread::kFramesBehind + 1)) << "two a frame";
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    log.Clear();
}

TEST_F(LobbyFrames, HoldsTheLinksThatSendCostlyGrantsTogetherToOneFramesBudget) {
    // Grants of 1,000 cards without fields, 3 KB each, which report two events a card: twelve on
    // each link. Each link had a frame's budget of its own: 0.5 s a frame on one link, and three
    // links at once 1.5 s a frame.
    AddWindows({"mailbox", "box_popup"});
    std::string grant = "{\"listCard\":[";
    for (int card = 0; card < 1'000; ++card) grant += card ? ",{}" : "{}";
    grant += "]}";
    int dropped = 0;
    std::vector<std::shared_ptr<MainThread::Lane>> links{link};
    for (int other = 0; other < 2; ++other)
        links.push_back(std::make_shared<MainThread::Lane>([&] { ++dropped; }));
    for (int copy = 0; copy < 12; ++copy) {
        for (const auto& on : links) Send("G_C_POST_CASH_RECV", grant, on);
    }

    std::chrono::nanoseconds slowest{}, all{};
    for (int frame = 0; frame < MainThread::kFramesBehind + 3; ++frame) {
        const auto took = CpuTimeOf([&] { RunFrames(); });
        slowest = std::max(slowest, took);
        all += took;
    }
    std::printf("slowest frame %.3f s, %.3f s in all, %zu grants taken\n", slowest.count() / 1e9,
                all.count() / 1e9, Handled("G_C_POST_CASH_RECV"));
    EXPECT_LT(slowest, 1s);
    EXPECT_LT(all, 2s);
    EXPECT_EQ(floods + dropped, 3) << "each link is dropped";
    EXPECT_GE(Handled("G_C_POST_CASH_RECV"), 3u * (MainThread::kFramesBehind + 1));
    log.Clear();
}

TEST_F(LobbyFrames, DropsALinkThatSendsAsManyCostlyGrantsAsEachFrameTakes) {
    // Grants of 1,000 cards without fields, two a frame, which the frame takes whole: nothing
    // waits, so the link was never behind, and every frame took 0.2 s (0.37 to 0.58 s on a slower
    // machine) for as long as the server liked.
    AddWindows({"mailbox", "box_popup"});
    std::string grant = "{\"listCard\":[";
    for (int card = 0; card < 1'000; ++card) grant += card ? ",{}" : "{}";
    grant += "]}";
    constexpr size_t kAFrame = 2;
    std::chrono::nanoseconds all{};
    size_t frames = 0;
    for (; frames < 40 && floods == 0; ++frames) {
        for (size_t copy = 0; copy < kAFrame; ++copy) Send("G_C_POST_CASH_RECV", grant);
        all += CpuTimeOf([&] { RunFrames(); });
        if (floods == 0) {
            ASSERT_EQ(Handled("G_C_POST_CASH_RECV"), kAFrame * (frames + 1)) << "none waits";
        }
    }
    std::printf("%zu frames until the drop, %.3f s in all\n", frames, all.count() / 1e9);
    EXPECT_EQ(floods, 1);
    EXPECT_LE(frames, 7u);
    EXPECT_LT(all, 3s);
    log.Clear();
}

TEST_F(LobbyFrames, TakesManyShortRepliesInFramesWithoutSearchingTheSceneForEach) {
    // The shop is not there, as on the title screen or during a battle, whose field holds many
    // objects, and a refused cube looks for it. Short replies that cannot be read fill the link's
    // backlog with 29,000: they took 8.8 s in one frame, and 1.3 s once the shop was looked for
    // only while the scene grew, since each was charged the frame for its bytes alone.
    for (int unit = 0; unit < 200; ++unit) {
        engine::Object& view = engine::Object::Create("unit");
        for (int part = 0; part < 99; ++part) engine::Object::Create("part", &view);
    }
    const std::string event = "G_C_SHOP_BUY_CUBE", text = "?";
    const size_t weight =
        core::SocketIoPacket::Event(event, text).Encode().size() + engine::SocketIoLink::kEventCost;
    const size_t replies = engine::SocketIoOptions{}.largest_backlog / weight;
    ASSERT_GT(replies, 25'000);
    for (size_t reply = 0; reply < replies; ++reply) Send(event, text);

    std::chrono::nanoseconds slowest{}, all{};
    for (int frame = 0; frame < MainThread::kFramesBehind + 2; ++frame) {
        const auto took = CpuTimeOf([&] { RunFrames(); });
        slowest = std::max(slowest, took);
        all += took;
    }
    EXPECT_LT(slowest, 250ms);
    EXPECT_LT(all, 1s);
    EXPECT_EQ(floods, 1);
    const auto unread = std::ranges::count_if(log.Errors(), [&](const std::string& line) {
        return line.starts_with("[Error] : " + event + " cannot be read");
    });
    EXPECT_GT(unread, 1'000);
    EXPECT_LT(unread, replies);
    log.Clear();
}

TEST_F(LobbyFrames, TakesRepliesThatGrowTheSceneBetweenLookupsThatMissInFrames) {
    // A lobby of 20,000 objects, and replies that alternate one more row of purchase mail, which
    // is charged as a row, with a cube that cannot be read, whose refusal looks for the shop that
    // is not there: each such search walked the whole tree again, uncharged, and the frames took
    // up to 0.49 s, 1.4 s in all.
    AddWindows({"mailbox"});
    engine::Object& lobby = engine::Object::Create("rows", &PrebuiltRoot());
    for (int row = 0; row < 200; ++row) {
        engine::Object& widgets = engine::Object::Create("row", &lobby);
        for (int part = 0; part < 99; ++part) engine::Object::Create("part", &widgets);
    }
    std::string mails;
    for (int mail = 0; mail < 1'000; ++mail) {
        mails += mail ? ",{}" : "{}";
        Send("G_C_POST_CASH_ENTER", "{\"listPostCash\":[" + mails + "]}");
        Send("G_C_SHOP_BUY_CUBE", "?");
    }

    std::chrono::nanoseconds slowest{}, all{};
    for (int frame = 0; frame < MainThread::kFramesBehind + 2; ++frame) {
        const auto took = CpuTimeOf([&] { RunFrames(); });
        slowest = std::max(slowest, took);
        all += took;
    }
    std::printf("slowest frame %.3f s, %.3f s in all, %zu lists shown\n", slowest.count() / 1e9,
                all.count() / 1e9, Handled("G_C_POST_CASH_ENTER"));
    EXPECT_LT(slowest, 250ms);
    EXPECT_LT(all, 1s);
    EXPECT_EQ(floods, 1);
    EXPECT_GT(Handled("G_C_POST_CASH_ENTER"), 10);
    log.Clear();
}

TEST_F(LobbyFrames, TakesAVeteransLoginInOneFrame) {
    // The lobby entry of 5,000 cards and 20,000 items, a cube of 100 cards and the small replies
    // that come with them.
    G_C_MAIN_ENTER enter;
    enter.bInvenCardInfo = enter.bInvenItemInfo = true;
    for (int i = 0; i < 20'000; ++i) {
        auto& item = enter.listInvenItem.AddNew();
        item.oiItemIdx.bytes[0] = 1;
        std::memcpy(&item.oiItemIdx.bytes[8], &i, 4);
        item.nRefID = 1;
        item.nCount = 1;
        if (i >= 5'000) continue;
        auto& card = enter.listInvenCard.AddNew();
        card.oiCardIdx.bytes[0] = 2;
        std::memcpy(&card.oiCardIdx.bytes[8], &i, 4);
        card.nRefID = 110001;
        card.sCount = 1;
    }
    G_C_SHOP_BUY_CUBE cube;
    for (int i = 0; i < 100; ++i) {
        auto& card = cube.listCardInfo.AddNew();
        card.oiCardIdx.bytes[0] = 3;
        card.oiCardIdx.bytes[11] = static_cast<uint8_t>(i);
        card.sCount = 1;
    }
    Send("G_C_MAIN_ENTER", NetworkLib::ToJsonString(enter));
    Send("G_C_SHOP_BUY_CUBE", NetworkLib::ToJsonString(cube));
    for (int reply = 0; reply < 20; ++reply) Send("G_C_NOTICE", "{}");

    EXPECT_LT(CpuTimeOf([&] { RunFrames(); }), 1s);
    EXPECT_EQ(Handled("G_C_MAIN_ENTER"), 1);
    EXPECT_EQ(Handled("G_C_SHOP_BUY_CUBE"), 1);
    EXPECT_EQ(Handled("G_C_NOTICE"), 20);
    EXPECT_EQ(NiStub_G2C::CardInven.size(), 5'100);
    RunFrames(MainThread::kFramesBehind + 1);
    EXPECT_EQ(floods, 0);
    log.Clear();
}

}  // namespace
