// A player without screens: speaks the real protocols to a sandbox, one message at a time.
#pragma once

#include <deque>

#include "engine/services/socket_io_client.h"
#include "net/protocol/battle_messages.h"
#include "net/protocol/game_messages.h"
#include "net/protocol/gate_messages.h"
#include "net/transport/client.h"
#include "net/transport/reconnector.h"
#include "tests/sandbox/sandbox_process.h"

using namespace Protocol::CGamePacket;
using namespace Protocol::CGatePacket;
using namespace Protocol::CPVPPacket;
using Protocol::ErrorNum;

/// A message with the members that `fill` sets.
template <typename Message>
Message With(const auto& fill) {
    Message message;
    fill(message);
    return message;
}
#define MESSAGE(Type, ...) With<Type>([&](Type& m) { __VA_ARGS__; })

/// A Socket.IO connection.
class LobbyLine {
public:
    // Without reconnection attempts a broken connection shows up as a missing reply and isn't
    // quietly repaired.
    explicit LobbyLine(const std::string& url, core::UrlFields query = {})
        : client_(engine::SocketIoClient::Create(url, {.reconnection_attempts = 0})) {
        // The query is part of the connection request, so it has to be set before opening.
        client_->SetQuery(std::move(query));
        client_->Open();
    }
    ~LobbyLine() { client_->Close(); }

    /// Keeps such messages from now on, for `Next`.
    template <typename... Messages>
    void Listen() {
        (Listen(std::string(Messages::kName)), ...);
    }
    void Send(const CPacketUnit& message) {
        SendText(std::string(message.Name()), ToJsonString(message));
    }
    void SendText(const std::string& event, const std::string& json) { client_->Emit(event, json); }

    template <typename Message>
    Message Next() {
        // Registers the listener if nobody has yet. An event that came before the first Listen for
        // its name is gone, and this would wait in vain for it.
        auto& waiting = Listen(std::string(Message::kName));
        if (!Eventually([&] { return !waiting.empty(); }))
            throw core::Error("no " + std::string(Message::kName));
        const std::string json = waiting.front();
        waiting.pop_front();
        return *ToJsonObject<Message>(json);
    }
    template <typename Reply>
    Reply Try(const CPacketUnit& request) {
        // Listening comes before sending, or a fast reply could slip by. An unread older message
        // of the same class would be taken for the reply.
        Listen<Reply>();
        Send(request);
        return Next<Reply>();
    }
    /// Expects success.
    template <typename Reply>
    Reply Ask(const CPacketUnit& request) {
        const Reply reply = Try<Reply>(request);
        // Comparing names and not numbers makes a failure readable. The reply is returned even
        // when the check fails.
        EXPECT_EQ(EnumName(reply.sError), "SUCCESS") << request.Name();
        return reply;
    }

    /// The texts of the events of that name that have come since the first such call.
    std::deque<std::string>& Listen(const std::string& event) {
        const auto [entry, is_new] = inbox_.try_emplace(event);
        // The handler is installed once per event name; a second one would store each event twice.
        // It may keep a reference to the queue because a map's entries don't move when others are
        // added.
        if (is_new)
            client_->On(event, [&waiting = entry->second](const std::string& json) {
                waiting.push_back(json);
            });
        return entry->second;
    }

private:
    // Declared before the client and so destroyed after it, since the client's handlers write into
    // these queues.
    std::map<std::string, std::deque<std::string>> inbox_;
    std::shared_ptr<engine::SocketIoClient> client_;
};

/// Logged in and in the lobby from the start.
class Bot : public LobbyLine {
public:
    Bot(const SandboxProcess& sandbox, const std::string& name) : LobbyLine(sandbox.Url("/game/")) {
        // The gate's connection is a temporary that closes at the end of this statement. Just the
        // login key from its reply is carried over to the game server.
        const auto gate = LobbyLine(sandbox.GateUrl())
                              .Ask<A_C_LOGIN>(MESSAGE(C_A_LOGIN, m.strPubID = m.strVpaCode = name));
        login = Ask<G_C_LOGIN>(MESSAGE(C_G_LOGIN, m.strPubID = name, m.LoginKey = gate.LoginKey));
        // Connect-starts follow a registration as messages of their own, so their listeners have
        // to be in place before any test registers.
        Listen<G_C_SINGLE_CONNECT_START, G_C_PVP_CONNECT_START, G_C_CHALLENGE_CONNECT_START>();
        // A player still in the tutorial stays outside, and `lobby` remains empty until EnterLobby
        // is called.
        if (!login.bTutorial) EnterLobby();
    }

    // Replaces the snapshot in `lobby`. Nothing else updates it, so tests can use it as the
    // balance from before their purchases.
    const G_C_MAIN_ENTER& EnterLobby() { return lobby = Ask<G_C_MAIN_ENTER>(C_G_MAIN_ENTER{}); }
    ObjectId Id() const { return login.oiUserIdx; }

    G_C_LOGIN login;
    G_C_MAIN_ENTER lobby;
};

/// A link to the battle server, logged in and registered for the match of a connect-start.
class BattleLine {
public:
    template <typename ConnectStart>
    explicit BattleLine(const ConnectStart& start)
        : port_(start.nPVPServerPort), player_(start.oiUserIdx) {
        Connect();
        // A stage has its own login and registration messages; matches and challenges share the
        // other pair. Either login yields the session key that Reconnect has to present later.
        if constexpr (std::is_same_v<ConnectStart, G_C_SINGLE_CONNECT_START>) {
            session_key_ = Ask<PVP_C_LOGIN_SINGLE>(MESSAGE(C_PVP_LOGIN_SINGLE, m.lUserIdx = player_,
                                                           m.nGameKey = start.nGameKey))
                               .unSessionKey;
            Ask<PVP_C_SINGLE_REG>(C_PVP_SINGLE_REG{});
        } else {
            session_key_ = Ask<PVP_C_LOGIN_PVP>(MESSAGE(C_PVP_LOGIN_PVP, m.lUserIdx = player_,
                                                        m.nGameKey = start.nGameKey))
                               .unSessionKey;
            Ask<PVP_C_MATCH_REG>(C_PVP_MATCH_REG{});
        }
    }

    template <typename Request>
    void Send(const Request& request) {
        Send(PacketPtr(std::make_shared<Request>(request)));
    }
    // The numbering belongs to the line and not to the link, so it carries on across reconnects.
    void Send(const PacketPtr& request) { numbering_.Send(request, *link_); }
    /// Everything that has come, up to and including the first message of that class.
    template <typename Message>
    std::vector<PacketPtr> Until() {
        std::vector<PacketPtr> heard;
        const bool arrived = Eventually([&] {
            for (; !link_->inbox.empty(); link_->inbox.pop_front()) {
                heard.push_back(link_->inbox.front());
                // Returning here leaves the found message at the front of the inbox, which is why
                // it is removed after the wait.
                if (heard.back()->As<Message>()) return true;
            }
            return false;
        });
        if (!arrived) throw core::Error("no " + std::string(Message::kName));
        link_->inbox.pop_front();
        return heard;
    }
    /// Skips the messages before it.
    template <typename Message>
    Message Next() {
        std::optional<Message> found;
        const bool arrived = Eventually([&] {
            // The loop's step still runs after a match, so the found message is removed and the
            // ones behind it stay for the next call.
            for (; !found && !link_->inbox.empty(); link_->inbox.pop_front()) {
                if (const auto* message = link_->inbox.front()->As<Message>()) found = *message;
            }
            return found.has_value();
        });
        if (!arrived) throw core::Error("no " + std::string(Message::kName));
        return *found;
    }
    template <typename Reply>
    Reply Ask(const auto& request) {
        // Messages that arrive ahead of the reply are dropped by Next, so a test that needs them
        // has to use Until.
        Send(request);
        return Next<Reply>();
    }

    /// Waits for the load-start, and reports being ready to play.
    CSingleLoadStart Load() {
        // Doesn't wait for the match to start, because in a shared room that may depend on the
        // other player. Callers that need the start wait for it themselves.
        const CSingleLoadStart battle = Next<PVP_C_MATCH_LOAD_START>().LoadStart;
        Send(C_PVP_MATCH_LOAD_COMPLETE{});
        Send(C_PVP_MATCH_START{});
        return battle;
    }
    PVP_C_MATCH_RESULT Claim(uint8_t result, int stars = 0) {
        // Turns a count into three flags: 2 stars set the first and second and leave the third
        // unset.
        return Ask<PVP_C_MATCH_RESULT>(MESSAGE(C_PVP_MATCH_RESULT, m.bGameResult = result,
                                               m.bStar1 = stars > 0, m.bStar2 = stars > 1,
                                               m.bStar3 = stars > 2));
    }
    void WaitForCut() {
        ASSERT_TRUE(Eventually([&] { return !link_->IsAlive(); }));
    }
    // A non-zero `key_error` spoils the session key to provoke a refusal.
    PVP_C_RECONNECT Reconnect(uint32_t key_error = 0) {
        Connect();
        return Ask<PVP_C_RECONNECT>(MESSAGE(C_PVP_RECONNECT, m.lUserIdx = player_,
                                            m.unSessionKey = session_key_ + key_error));
    }

private:
    struct Link : CClient {
        Link() : CClient(std::make_shared<Family>()) {}
        void OnInitCryptCallBack() override { has_keys = true; }
        void ProcessPacket(const PacketPtr& packet) override {
            // The inbox is touched on the main thread alone and needs no lock. Capturing `self`
            // keeps the link alive until the posted task has run, even if a reconnect has replaced
            // it.
            core::MainThread::Post(
                [this, self = shared_from_this(), packet] { inbox.push_back(packet); });
        }

        std::atomic<bool> has_keys = false;
        std::deque<PacketPtr> inbox;
    };

    void Connect() {
        // A new link starts with an empty inbox, so messages left unread on the old one are gone.
        link_ = std::make_shared<Link>();
        // The callback holds its own pointer to the link, so a late connection can't initialise a
        // newer one.
        Socket::Connect("127.0.0.1", port_, [link = link_](SocketPtr socket, std::string) {
            link->InitClient(socket, false, true);
        });
        // Nothing may be sent before the keys are exchanged, so the line isn't usable until then.
        if (!Eventually([&] { return link_->has_keys.load(); }))
            throw core::Error("no key exchange");
    }

    const int port_;
    const ObjectId player_;
    uint32_t session_key_ = 0;
    CReconnector numbering_;
    std::shared_ptr<Link> link_;
};
