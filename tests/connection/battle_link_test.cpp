#include "connection/battle_link.h"

#include <gmock/gmock.h>

#include "connection/battle_handlers.h"
#include "connection/message_work.h"
#include "connection/network_manager.h"
#include "core/log.h"
#include "core/main_thread.h"
#include "core/work_budget.h"
#include "handlers/game_handlers.h"
#include "net/protocol/battle_messages.h"
#include "net/protocol/game/replay_messages.h"
#include "tests/support/wait.h"

namespace {

using namespace Protocol::CPVPPacket;
using NetDefine::GAME_MODE;
using Protocol::ErrorNum;
using testing::ElementsAre;

/// The server's end, which hands what it hears to the main thread.
struct ServerEnd : CClient {
    ServerEnd() : CClient(std::make_shared<Family>()) {}
    void OnInitCryptCallBack() override { ready = true; }
    void ProcessPacket(const PacketPtr& packet) override {
        core::MainThread::Post([packet, heard = heard] { heard->push_back(packet); });
    }

    std::atomic<bool> ready = false;
    std::shared_ptr<std::vector<PacketPtr>> heard = std::make_shared<std::vector<PacketPtr>>();
};

struct BattleLink : testing::Test {
    ErrorNum Connect(int port) {
        std::optional<ErrorNum> result;
        link->Connect("localhost", port, [&](ErrorNum error) { result = error; });
        EXPECT_TRUE(Eventually([&] { return result.has_value(); }));
        return result.value();
    }
    void ConnectToServer() {
        const auto listener = Listener::Open("127.0.0.1", 0, 1, [this](SocketPtr socket, auto) {
            server->InitAccepted(socket, false, true);
            server->Listen();
        });
        ASSERT_EQ(Connect(listener->Port()), ErrorNum::SUCCESS);
        ASSERT_TRUE(Eventually([&] { return server->ready.load(); }));
    }

    template <typename Message>
    PacketPtr Take(Message message) {
        link->AddPacketToQ(std::make_shared<Message>(message));
        return link->GetPacketFromQ();
    }
    void Load(GAME_MODE mode) {
        PVP_C_MATCH_LOAD_START load;
        load.LoadStart.bGameMode = ToInt(mode);
        Take(PVP_C_LOGIN_PVP());
        Take(load);
    }

    /// The ids that the server hears from `action`, with the wanted id in place of a loss request.
    std::vector<int> HeardFrom(const std::function<void()>& action) {
        const auto flush = [&] {
            link->SendPacket(New<C_PVP_TEST1>());
            EXPECT_TRUE(Eventually([&] {
                return !server->heard->empty() && server->heard->back()->As<C_PVP_TEST1>();
            }));
            server->heard->pop_back();
            return std::exchange(*server->heard, {});
        };
        flush();
        action();
        std::vector<int> ids;
        for (const PacketPtr& packet : flush()) {
            const auto* loss = packet->As<C_PVP_REQ_LOSS_PACKET>();
            ids.push_back(loss ? loss->nPacketNum : packet->GetSUB());
        }
        return ids;
    }

    core::ManualClock clock;
    std::shared_ptr<ServerEnd> server = std::make_shared<ServerEnd>();
    std::shared_ptr<CltNet::CCltNet> link = std::make_shared<CltNet::CCltNet>(core::Clock::Elapsed);
};

TEST_F(BattleLink, AnswersKeepAlivesUnpumpedAndIgnoresOtherFamilies) {
    ConnectToServer();
    C_PVP_LOGOUT foreign;
    PVP_C_KEEP_ALIVE keep_alive;
    server->SendPacket(foreign, false);
    server->SendPacket(keep_alive, false);
    ASSERT_TRUE(Eventually([&] { return !server->heard->empty(); }));
    EXPECT_TRUE(server->heard->front()->As<C_PVP_KEEP_ALIVE>());

    server->Disconnect();
    std::vector<int> queued;
    ASSERT_TRUE(Eventually([&] {
        if (const PacketPtr packet = link->GetPacketFromQ()) queued.push_back(packet->GetSUB());
        return queued.size() == 2;
    }));
    EXPECT_THAT(queued, ElementsAre(PVP_C_KEEP_ALIVE::kSub, PVP_C_DISCONNECT::kSub));
}

TEST_F(BattleLink, FailsWhenRefusedOrDroppedBeforeTheKeys) {
    EXPECT_EQ(Connect(0), ErrorNum::FAIL_CONNECT);
    const auto rude =
        Listener::Open("127.0.0.1", 0, 1, [](SocketPtr socket, auto) { socket->Close(); });
    EXPECT_EQ(Connect(rude->Port()), ErrorNum::FAIL_CONNECT);
}

TEST_F(BattleLink, GivesUpAConnectOrALoginThatTheServerLeavesUnanswered) {
    /// Whether `going_on` holds just before the limit.
    const auto wait_out_the_limit = [&](const std::function<bool()>& going_on) {
        clock.AdvanceSeconds(CltNet::CCltNet::kConnectSeconds - 1);
        link->CheckConnectTime();
        const bool went_on = going_on();
        clock.AdvanceSeconds(1);
        link->CheckConnectTime();
        return went_on;
    };
    // It holds the connection open and never sends its keys.
    const auto kept = std::make_shared<SocketPtr>();
    const auto held = std::make_shared<std::atomic<bool>>(false);
    const auto mute = Listener::Open("127.0.0.1", 0, 1, [kept, held](SocketPtr socket, auto) {
        *kept = std::move(socket);
        *held = true;
    });
    std::optional<ErrorNum> result;
    link->Connect("localhost", mute->Port(), [&](ErrorNum error) { result = error; });
    // The key exchange is under way on both ends.
    ASSERT_TRUE(Eventually([&] { return held->load() && link->IsAlive(); }));
    EXPECT_TRUE(wait_out_the_limit([&] { return link->IsConnecting(); }));
    EXPECT_EQ(result, ErrorNum::FAIL_CONNECT);
    const PacketPtr lost = link->GetPacketFromQ();
    EXPECT_TRUE(lost && lost->As<PVP_C_DISCONNECT>()) << "reported as a lost link";

    for (const bool answered : {true, false}) {
        ConnectToServer();
        link->SendPacket(New<C_PVP_LOGIN_SINGLE>());
        if (answered) Take(PVP_C_LOGIN_SINGLE());
        EXPECT_TRUE(wait_out_the_limit([&] { return link->IsAlive(); }));
        EXPECT_EQ(link->TakeLostLogin(), !answered);
        EXPECT_EQ(link->IsAlive(), answered);
    }
}

TEST_F(BattleLink, ProposesAReconnectAfterSilenceOnlyWhenLoggedIn) {
    ConnectToServer();
    PVP_C_LOGIN_SINGLE refused;
    refused.sError = ErrorNum::FAIL_AUTH;
    Take(refused);
    clock.AdvanceSeconds(12);
    link->CheckNeedReconnect();
    EXPECT_EQ(link->GetPacketFromQ(), nullptr);

    Take(PVP_C_LOGIN_SINGLE());
    link->CheckNeedReconnect();
    const PacketPtr proposal = link->GetPacketFromQ();
    EXPECT_TRUE(proposal && proposal->As<C_C_RECONNECT_POPUP>());
}

TEST_F(BattleLink, RepeatsALostRequestOrAsksForTheMissingEnd) {
    constexpr int kUnknownSequence = 1000;
    ConnectToServer();
    const auto recover = [&] {
        return HeardFrom([&] { link->SendReconnectLossPacket(kUnknownSequence); });
    };
    for (const GAME_MODE mode : {GAME_MODE::SINGLE, GAME_MODE::PVP}) {
        const auto without_gap = mode == GAME_MODE::PVP ? std::vector{361} : std::vector<int>{};
        Load(mode);
        EXPECT_EQ(recover(), without_gap);
        const auto claim = New<C_PVP_MATCH_RESULT>();
        link->SendPacket(claim);
        EXPECT_THAT(HeardFrom([&] { link->SendReconnectLossPacket(claim->packetSequence); }),
                    ElementsAre(370));
        const auto chat = New<C_PVP_EMOTION_CHAT>();
        link->SendPacket(chat);
        EXPECT_THAT(HeardFrom([&] { link->SendReconnectLossPacket(chat->packetSequence); }),
                    ElementsAre(C_PVP_EMOTION_CHAT::kSub))
            << "a repeat is all";
        EXPECT_THAT(recover(), ElementsAre(371));

        EXPECT_TRUE(Take(PVP_C_MATCH_RESULT()));
        EXPECT_FALSE(Take(PVP_C_MATCH_RESULT())) << "a battle has one result";
        EXPECT_EQ(recover(), without_gap);
        // The end, asked for again after a reconnection, brings its result once more.
        Take(PVP_C_MATCH_END());
        EXPECT_FALSE(Take(PVP_C_MATCH_RESULT())) << "a battle has one result, even after its end";
    }
}

TEST_F(BattleLink, TakesTheResultOfEachBattleOnOneLogin) {
    Load(GAME_MODE::SINGLE);
    EXPECT_TRUE(Take(PVP_C_MATCH_RESULT()));
    // The next battle comes without a new login.
    Take(PVP_C_MATCH_START_NEXT());
    PVP_C_MATCH_LOAD_START next;
    next.LoadStart.bGameMode = ToInt(GAME_MODE::SINGLE);
    Take(next);
    EXPECT_TRUE(Take(PVP_C_MATCH_RESULT())) << "the next battle has a result of its own";
    EXPECT_FALSE(Take(PVP_C_MATCH_RESULT())) << "and only one";
}

TEST_F(BattleLink, FailsALoadThatTheTablesCannotBuild) {
    const core::LogCapture log;
    PVP_C_MATCH_LOAD_START load;
    load.LoadStart.bLocalBattleServer = true;
    EXPECT_EQ(Take(load)->sError, ErrorNum::INVALID_STAGE);
    EXPECT_EQ(link->LocalBattle(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST_F(BattleLink, RefusesAReplayThatIsNotTheLoadedOne) {
    Protocol::CGamePacket::G_C_REPLAY_START confirmed;
    confirmed.oiReplayIdx = ObjectId::GenerateNewId();
    EXPECT_EQ(link->StartReplay(confirmed)->sError, ErrorNum::INVALID_IDX);
    confirmed.nVer = 7;
    EXPECT_EQ(link->StartReplay(confirmed)->sError, ErrorNum::INVALID_VERSION);
}

TEST_F(BattleLink, LeavesQueuedAMessageThatItsFrameCannotPayToRecord) {
    ConnectToServer();
    Load(GAME_MODE::SINGLE);
    link->SendPacket(New<C_PVP_MATCH_USE_SLOT>());
    ASSERT_TRUE(link->ResponseWait());
    PVP_C_MATCH_USE_SLOT answer;
    answer.nRefCardID = 110001;
    link->AddPacketToQ(std::make_shared<PVP_C_MATCH_USE_SLOT>(answer));
    {
        const core::WorkBudget frame("a frame", 1);
        EXPECT_THROW(link->GetPacketFromQ(), core::WorkSpent);
    }
    EXPECT_TRUE(link->ResponseWait()) << "the link has done nothing with it yet";
    {
        const core::WorkBudget frame("the next frame", 1 << 20);
        const PacketPtr taken = link->GetPacketFromQ();
        ASSERT_TRUE(taken && taken->As<PVP_C_MATCH_USE_SLOT>());
    }
    EXPECT_FALSE(link->ResponseWait());

    // What was handed on is what the replay holds, once.
    Take(PVP_C_MATCH_RESULT());
    const auto recording = link->GetReplayRecording();
    ASSERT_TRUE(recording);
    EXPECT_EQ(std::ranges::count(*recording->messages, '\n'), 1);
    EXPECT_THAT(*recording->messages, testing::HasSubstr("110001"));
}

/// A message whose handler spends most of its budget, then returns or fails.
struct PVP_C_HEAVY_TEST : NetworkLib::Message<SUP::PVP_C, 1999> {
    NET_MESSAGE(PVP_C_HEAVY_TEST);
};
bool heavy_fails = false;
int heavy_handled = 0;
[[maybe_unused]] const bool heavy_registered =
    NiStub_PVP2C::Register(PVP_C_HEAVY_TEST::kSub, PVP_C_HEAVY_TEST::kName,
                           [](const PacketPtr&) {
                               ++heavy_handled;
                               core::ChargeWork(MessageWork::kBattleMessage - (1 << 20));
                               if (heavy_fails) throw core::Error("it fails after its work");
                           },
                           {});

TEST(BattleFrame, PaysForWhatEachHandlerSpentHoweverItEndedAndDropsALinkLeftBehind) {
    for (const bool fails : {false, true}) {
        const core::LogCapture log;
        heavy_fails = fails;
        heavy_handled = 0;
        const auto link = CiNetworkMgr::socketClient = std::make_shared<CltNet::CCltNet>();
        // A frame takes a battle message while it can still afford the most that taking,
        // recording and handling one may cost, more than a message's budget: after one heavy
        // message it cannot, and the next waits.
        constexpr uint64_t kHeavy = MessageWork::kBattleMessage - (1 << 20);
        constexpr int kAFrame = 1;
        static_assert(kAFrame * kHeavy + MessageWork::kBattleMessage >
                      core::MainThread::kFrameWork);
        constexpr int kFrames = core::MainThread::kFramesBehind + 1;
        for (int message = 0; message < kAFrame * kFrames + 1; ++message)
            link->AddPacketToQ(New<PVP_C_HEAVY_TEST>());
        const auto frame = [] {
            core::MainThread::RunPosted();
            CiNetworkMgr::Update();
        };
        frame();
        EXPECT_EQ(heavy_handled, kAFrame) << fails;
        for (int next = 1; next < kFrames; ++next) frame();
        EXPECT_EQ(heavy_handled, kAFrame * kFrames) << fails;
        EXPECT_TRUE(log.Contains("the battle link is dropped")) << fails;
        frame();
        EXPECT_EQ(heavy_handled, kAFrame * kFrames) << "what waited is forgotten";
        CiNetworkMgr::socketClient = nullptr;
    }
}

TEST(BattleFrame, DropsALinkWhoseCostlyMessagesEachFrameTakesWholeOnceTheyKeepTheFramesFull) {
    // A frame that takes one costly message can afford no other, but leaves none waiting either,
    // so that the link is never behind: it was kept for as long as they came, each frame some
    // 0.3 s of work.
    const core::LogCapture log;
    heavy_fails = false;
    heavy_handled = 0;
    const auto link = CiNetworkMgr::socketClient = std::make_shared<CltNet::CCltNet>();
    const auto drops = [&] {
        return std::ranges::count_if(log.Lines(core::LogLevel::Warning), [](const auto& line) {
            return line.find("kept the frames full, and the battle link is dropped") !=
                   std::string::npos;
        });
    };
    int frames = 0;
    for (; frames < 20 && drops() == 0; ++frames) {
        link->AddPacketToQ(New<PVP_C_HEAVY_TEST>());
        core::MainThread::RunPosted();
        CiNetworkMgr::Update();
    }
    EXPECT_EQ(heavy_handled, frames) << "each frame took its message";
    EXPECT_GT(frames, core::MainThread::kFramesBehind + 1);
    EXPECT_LE(frames, 4);
    EXPECT_EQ(drops(), 1);

    // One now and then, with the frames between them left to the others, is no flood.
    CiNetworkMgr::socketClient = std::make_shared<CltNet::CCltNet>();
    for (int frame = 0; frame < 400; ++frame) {
        if (frame % 20 == 0) CiNetworkMgr::socketClient->AddPacketToQ(New<PVP_C_HEAVY_TEST>());
        core::MainThread::RunPosted();
        CiNetworkMgr::Update();
    }
    EXPECT_EQ(heavy_handled, frames + 20);
    EXPECT_EQ(drops(), 1);
    CiNetworkMgr::socketClient = nullptr;
}

/// A message that costs next to nothing.
struct PVP_C_LIGHT_TEST : NetworkLib::Message<SUP::PVP_C, 1998> {
    NET_MESSAGE(PVP_C_LIGHT_TEST);
};
int light_handled = 0;
[[maybe_unused]] const bool light_registered = NiStub_PVP2C::Register(
    PVP_C_LIGHT_TEST::kSub, PVP_C_LIGHT_TEST::kName, [](const PacketPtr&) { ++light_handled; }, {});

TEST(BattleFrame, KeepsALinkThatAnotherLinksFloodCrowdsOut) {
    // The frame's budget is shared: while a lobby link floods it, the battle link takes what the
    // frame leaves it, and is not dropped for what waits, while the flooding link is.
    const core::LogCapture log;
    light_handled = 0;
    const auto link = CiNetworkMgr::socketClient = std::make_shared<CltNet::CCltNet>();
    int lobby_dropped = 0;
    const auto lobby = std::make_shared<core::MainThread::Lane>([&] { ++lobby_dropped; });
    for (int reply = 0; reply < 100; ++reply) {
        core::MainThread::Post(lobby, MessageWork::kLobbyEvent,
                               [] { core::MainThread::Spend(MessageWork::kLobbyReply); });
    }
    constexpr int kFrames = core::MainThread::kFramesBehind + 3;
    for (int frame = 0; frame < kFrames; ++frame) {
        for (int message = 0; message < 3; ++message) link->AddPacketToQ(New<PVP_C_LIGHT_TEST>());
        core::MainThread::RunPosted();
        CiNetworkMgr::Update();
    }
    EXPECT_EQ(lobby_dropped, 1);
    EXPECT_FALSE(log.Contains("the battle link is dropped"));
    // Once the flood is gone, the battle link catches up.
    core::MainThread::RunPosted();
    CiNetworkMgr::Update();
    EXPECT_EQ(light_handled, 3 * kFrames);
    CiNetworkMgr::socketClient = nullptr;
}

TEST(BattleFrame, DropsALinkWhoseOldestMessageNoFrameCanRecord) {
    // Such a message stayed at the head of the queue: each frame tried it again and gave up
    // before it ran out of budget, so the link was never behind, and what came after it waited for
    // good. The socket's thread could not queue it, as a message's body is bounded far below.
    const core::LogCapture log;
    heavy_fails = false;
    heavy_handled = 0;
    const auto link = CiNetworkMgr::socketClient = std::make_shared<CltNet::CCltNet>();
    // The battle's load starts its recording.
    link->AddPacketToQ(New<PVP_C_LOGIN_PVP>());
    link->GetPacketFromQ();
    link->AddPacketToQ(New<PVP_C_MATCH_LOAD_START>());
    link->GetPacketFromQ();

    const auto huge = New<PVP_C_MATCH_USE_SLOT>();
    huge->UseSkill.strValue = std::string(9 << 20, 'v');
    link->AddPacketToQ(huge);
    for (int message = 0; message < 3; ++message) link->AddPacketToQ(New<PVP_C_HEAVY_TEST>());
    for (int frame = 0; frame < 3 && link->HasQueued(); ++frame) {
        core::MainThread::RunPosted();
        CiNetworkMgr::Update();
    }
    EXPECT_FALSE(link->HasQueued());
    EXPECT_EQ(heavy_handled, 0);
    EXPECT_TRUE(log.Contains("a battle message taken off the queue"));
    CiNetworkMgr::socketClient = nullptr;
}

TEST(BattleDispatch, LeavesThePlayerCacheAsItWasForAResultItRefuses) {
    // A result that would pass the items that the cache keeps was refused after it had taken its
    // gold, experience, stage and card, and a server that sent it again paid the gold again.
    const core::LogCapture log;
    using Cache = NiStub_G2C;
    Cache::Clear();
    for (size_t i = 0; i < Cache::kMostItems; ++i) {
        Protocol::CGamePacket::CInvenItemInfo item;
        item.oiItemIdx.bytes[0] = 1;
        std::memcpy(&item.oiItemIdx.bytes[8], &i, 4);
        Cache::SetInvenItem(item);
    }
    Cache::MyGold_RP.Set(100);
    Cache::MyEXP_RP.Set(0);
    const auto result = New<PVP_C_MATCH_RESULT>();
    result->ulGold = 900;
    result->ResultInfo.nExp = 50;
    result->ResultInfo.sLevel = 3;
    result->ChapterInfo.oiChapterIdx.bytes[0] = 2;
    result->ChapterInfo.nStage = 11;
    result->RewardCardInfo.oiCardIdx.bytes[0] = 3;
    result->RewardCardInfo.nRefID = 110001;
    result->RewardCardInfo.sCount = 1;
    result->arrRewardItemInfo.AddNew().oiItemIdx.bytes[0] = 4;

    for (int sent = 0; sent < 2; ++sent) NiStub_PVP2C::ProcessPacket(result);

    EXPECT_EQ(std::tuple(Cache::MyGold_RP.Value(), Cache::MyEXP_RP.Value()), std::tuple(100, 0));
    EXPECT_TRUE(Cache::CardInven.empty());
    EXPECT_TRUE(Cache::StageInven.empty());
    EXPECT_EQ(Cache::ItemInven.size(), Cache::kMostItems);
    EXPECT_TRUE(log.Contains("PVP_C_MATCH_RESULT is refused : the player's items would pass"));
    Cache::Clear();
}

// Handlers register themselves, so one that is forgotten or not linked would be missed silently.
TEST(BattleDispatch, HasItsSeventyHandlersAndNoneForTheLinksOwnMessages) {
    int handled = 0;
    for (SUB id = 0; id <= C_C_RECONNECT_POPUP::kSub; ++id) handled += NiStub_PVP2C::Handles(id);
    EXPECT_EQ(handled, 70);
    EXPECT_FALSE(NiStub_PVP2C::Handles(PVP_C_KEEP_ALIVE::kSub));
    EXPECT_FALSE(NiStub_PVP2C::Handles(PVP_C_DISCONNECT::kSub));
}

}  // namespace
