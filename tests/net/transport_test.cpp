/*
 * Runs the battle link over real loopback sockets, and its cipher and reconnect logic alone. Peer
 * is a client that counts what its callbacks report, and the Link fixture joins two of them, one
 * as the connecting end and one as the accepting end. Open must finish the key exchange before
 * messages can flow; after that the tests wait on the counters, which are atomic so that they can
 * be polled while callbacks change them.
 */
#include <gtest/gtest.h>

#include <future>

#include "core/cipher.h"
#include "core/settings.h"
#include "net/packet/serialize.h"
#include "net/protocol/battle_messages.h"
#include "net/transport/reconnector.h"
#include "net/transport/server.h"
#include "tests/support/wait.h"

namespace NetworkLib {
namespace {

using namespace Protocol::CPVPPacket;

constexpr const char* kLoopback = "127.0.0.1";

struct Peer : CClient {
    Peer() : CClient(std::make_shared<Family>()) {}

    void OnInitCryptCallBack() override { ready = true; }
    void OnDisconnected() override { ++disconnects; }
    void ProcessPacket(const PacketPtr& packet) override {
        // Numbers must come as 0, 1, 2 and so on. After 0, 1, 3 the count stays at 2, so a lost or
        // reordered message keeps a test from reaching its total.
        const auto* chat = packet->As<C_PVP_EMOTION_CHAT>();
        if (!chat) {
            ++others;
            ADD_FAILURE() << "the family made " << packet->Name() << " of a frame with the id of "
                          << C_PVP_EMOTION_CHAT::kName;
        } else if (chat->nEmotion == in_order) {
            ++in_order;
        }
    }
    bool Say(int number) {
        C_PVP_EMOTION_CHAT message;
        message.nEmotion = number;
        return SendPacket(message, true);
    }

    std::atomic<bool> ready = false;
    std::atomic<int> disconnects = 0;
    std::atomic<int> in_order = 0;
    /// Messages of another class, after which the wait for the rest ends.
    std::atomic<int> others = 0;
};

SocketPtr ConnectTo(int port) {
    // Shared because the callback may still be inside set_value when get returns here; its own
    // copy keeps the promise alive until it is done.
    const auto connected = std::make_shared<std::promise<SocketPtr>>();
    Socket::Connect(kLoopback, port, [=](SocketPtr socket, auto) { connected->set_value(socket); });
    return connected->get_future().get();
}

std::pair<SocketPtr, SocketPtr> SocketPair() {
    std::promise<SocketPtr> accepted;
    // Port 0 lets the system pick a free one, which Port then tells. The callback refers to the
    // local promise, so the function must wait for the accepted socket before it returns.
    const auto listener = Listener::Open(
        kLoopback, 0, 1, [&](SocketPtr socket, auto) { accepted.set_value(socket); });
    SocketPtr near = ConnectTo(listener->Port());
    return {near, accepted.get_future().get()};
}

void RelayByteByByte(const SocketPtr& from, const SocketPtr& to) {
    // The next read starts only when the write has finished, so one byte is under way at a time
    // and order is kept. The callbacks hold both sockets alive, and the end of one closes the
    // other.
    from->Read(1, [=](std::optional<core::Bytes> byte) {
        if (!byte) return to->Close();
        to->Write(*byte, [=](bool) { RelayByteByByte(from, to); });
    });
}

struct Link : testing::Test {
    void Open(const SocketPtr& client_end, const SocketPtr& server_end) {
        // The server end is set up only after the refused Say, since otherwise the keys could
        // already be there. The refused 0 never reaches the server, so its count still starts at
        // 0.
        client->InitClient(client_end, false, true);
        EXPECT_FALSE(client->Say(0)) << "there are no keys yet";
        server->InitAccepted(server_end, false, true);
        server->Listen();
        ASSERT_TRUE(Eventually([&] { return client->ready && server->ready; }));
    }
    void Open() {
        std::apply([&](auto... ends) { Open(ends...); }, SocketPair());
    }

    // Needs both in_order counts at 0, as it sends from 0 upwards. A message of another class ends
    // the wait early and has already failed the test in ProcessPacket.
    void ExpectMessagesBothWays() {
        constexpr int kCount = 25;
        for (int i = 0; i < kCount; ++i) ASSERT_TRUE(client->Say(i) && server->Say(i));
        EXPECT_TRUE(Eventually([&] {
            return (client->in_order == kCount && server->in_order == kCount) || client->others ||
                   server->others;
        }));
        EXPECT_EQ(client->disconnects + server->disconnects, 0);
    }

    std::shared_ptr<Peer> client = std::make_shared<Peer>();
    std::shared_ptr<Peer> server = std::make_shared<Peer>();
};

TEST_F(Link, CarriesMessagesDeliveredAByteAtATime) {
    const auto [client_end, left] = SocketPair();
    const auto [right, server_end] = SocketPair();
    RelayByteByByte(left, right);
    RelayByteByByte(right, left);
    Open(client_end, server_end);
    ExpectMessagesBothWays();
}

TEST_F(Link, SurvivesARefusedOversizeFrameAndAnUnknownMessage) {
    Open();
    C_PVP_LOGIN_PVP huge;
    huge.strClanName.assign(16'400, 'x');
    EXPECT_FALSE(client->SendPacket(huge, false));
    // The client's factory does not know this id, so the message must vanish there without ending
    // the link or reaching ProcessPacket.
    PVP_C_MATCH_STAR_COND unknown;
    EXPECT_TRUE(server->SendPacket(unknown, false));
    ExpectMessagesBothWays();
}

TEST_F(Link, FlushesBeforeClosingAndReportsTheEndOnce) {
    Open();
    for (int i = 0; i < 100; ++i) client->Say(i);
    client->Disconnect();
    client->Disconnect();
    // The server's end is awaited first, so the count below shows that all 100 queued messages
    // arrived ahead of the close.
    ASSERT_TRUE(Eventually([&] { return server->disconnects == 1; }));
    EXPECT_EQ(server->in_order, 100);
    EXPECT_EQ(client->disconnects, 1);
    EXPECT_FALSE(server->Say(0));
}

TEST_F(Link, ClosesOnABodyThatDoesNotDecrypt) {
    Open();
    // A length of 31 is not a whole number of 16-byte AES blocks. The frame goes straight to the
    // session's queue, past the encryption in SendPacket.
    core::Bytes frame(2 + 31);
    frame[1] = 31;
    server->SocketSession()->EnqueueSendPacket(frame);
    EXPECT_TRUE(Eventually([&] { return client->disconnects == 1 && server->disconnects == 1; }));
}

TEST_F(Link, ANewSessionReplacesTheOldOneSilently) {
    Open();
    const auto old_server = std::exchange(server, std::make_shared<Peer>());
    // Left true from the first session, this would let Open return before the new keys exist. The
    // client must also report no disconnect for the session it gave up, which
    // ExpectMessagesBothWays checks.
    client->ready = false;
    Open();
    ASSERT_TRUE(Eventually([&] { return old_server->disconnects == 1; }));
    ExpectMessagesBothWays();
}

TEST(Session, ABadFirstFrameGivesOneDisconnectAndNoReply) {
    for (const uint16_t length : {495, 0x8000, 0}) {
        const auto [near, far] = SocketPair();
        const auto client = std::make_shared<Peer>();
        client->InitClient(near, false, true);
        // Only the length 495 is followed by a body, all zeros; the other two frames are a bare
        // length that must be refused by itself.
        core::Bytes frame(length == 495 ? 2 + length : 2);
        NetObjSerialize::UShortToByteArr(length, frame, 0);
        far->Write(frame, {});

        const auto replied = std::make_shared<std::promise<bool>>();
        // Reads nothing only if the client closes without having sent a single byte.
        far->Read(1, [=](auto byte) { replied->set_value(byte.has_value()); });
        EXPECT_FALSE(replied->get_future().get()) << length;
        ASSERT_TRUE(Eventually([&] { return client->disconnects > 0; }));
        client->Disconnect();
        EXPECT_EQ(client->disconnects, 1) << length;
        EXPECT_FALSE(client->ready);
    }
}

TEST(Server, HandsAcceptedSocketsToItsClients) {
    struct OneClientServer : CServer {
        using CServer::CServer;
        // Stops here and not in the base destructor, by which time peer is gone and
        // InstantiateClient no longer resolves to this override.
        ~OneClientServer() override { Stop(); }
        std::shared_ptr<CClient> InstantiateClient(const SocketPtr& socket) override {
            peer->InitAccepted(socket, false, false);
            peer->Listen();
            return peer;
        }
        std::shared_ptr<Peer> peer = std::make_shared<Peer>();
    } server(kLoopback, 0, std::make_shared<Family>());
    ASSERT_TRUE(server.OpenListeningSocket(1));
    const int port = server.Port();
    const auto client = std::make_shared<Peer>();
    client->InitClient(ConnectTo(port), false, false);
    client->Say(0);
    EXPECT_TRUE(Eventually([&] { return server.peer->in_order == 1 || server.peer->others; }));
}

TEST(Cipher, UsesTheXorOfBothEndsPairsInTurn) {
    const core::Bytes key = core::Settings::Current().Hex("battle_link.key", 32);
    const core::Bytes iv = core::Settings::Current().Hex("battle_link.iv", 16);
    CCryptoGraphy cipher;
    core::Bytes pairs = core::AesDecrypt(cipher.MakeInitPacket(), key, iv).value();
    ASSERT_TRUE(cipher.Initialize(core::AesEncrypt(core::Bytes(480, 0x5A), key, iv)));
    for (uint8_t& byte : pairs) byte ^= 0x5A;

    const core::Bytes body(18, 1);
    for (int message = 0; message < 12; ++message) {
        // The 480 bytes are ten pairs of a 32-byte key and a 16-byte IV. Message 3 uses bytes 144
        // to 191, and message 10 starts over at 0.
        const auto pair = core::ByteSpan(pairs).subspan(message % 10 * 48, 48);
        EXPECT_EQ(cipher.Encrypt(body), core::AesEncrypt(body, pair.first(32), pair.last(16)));
    }
}

TEST(Reconnector, KeepsTenMessagesAndRenumbersAResend) {
    CReconnector ring;
    const auto send = [&] { ring.SetPacket(std::make_shared<C_PVP_LOGOUT>()); };
    for (int i = 0; i < 11; ++i) send();
    EXPECT_FALSE(ring.GetPacket(11));
    EXPECT_FALSE(ring.GetPacket(1));

    const PacketPtr resent = ring.GetPacket(3);
    ASSERT_TRUE(resent);
    ring.SetPacket(resent);
    EXPECT_EQ(resent->packetSequence, 4);
    send();  // Takes the slot that the resent message had first.
    // The caller's pointer keeps the message whole although its first slot is overwritten: 2 bytes
    // of length, 18 of header and 1 of its own.
    EXPECT_EQ(Family().ConvertToByteBuff(*resent).size(), 21u);
}

TEST(Reconnector, ProposesOnceAfterSilenceAndAgainAfterAnUnansweredRequest) {
    core::ManualClock clock;
    CReconnector link(core::Clock::Elapsed);
    const auto proposes_after = [&](double seconds) {
        clock.AdvanceSeconds(seconds);
        return link.IsReconnectPopup();
    };
    // Silence counts only once something was received. Then 11.9 + 0.1 makes the 12 seconds that
    // propose, once. A marked request starts a second wait of 8 seconds, which a packet received
    // at 7.9 does not put off.
    EXPECT_FALSE(proposes_after(100));
    link.UpdateLastRecvPacketTime();
    EXPECT_FALSE(proposes_after(11.9));
    EXPECT_TRUE(proposes_after(0.1));
    EXPECT_EQ(link.m_ConState.load(), NetDefine::PVP_CON_STATES::RECONNECTING);
    EXPECT_FALSE(proposes_after(100));
    link.MarkReconnectRequested();
    EXPECT_FALSE(proposes_after(7.9));
    link.UpdateLastRecvPacketTime();
    EXPECT_TRUE(proposes_after(0.1));
}

}  // namespace
}  // namespace NetworkLib
