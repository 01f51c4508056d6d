// The client's connections against the sandbox, over real sockets and without any screen.
#include "app/config.h"
#include "app/constants.h"
#include "app/game_manager.h"
#include "battle/room/battle_creator.h"
#include "battle_hud/global_notice.h"
#include "connection/battle_link.h"
#include "connection/battle_proxy.h"
#include "connection/chat_handlers.h"
#include "connection/chat_proxy.h"
#include "connection/game_proxy.h"
#include "data/client/table_loader.h"
#include "data/client/text_container.h"
#include "net/protocol/battle_messages.h"
#include "net/protocol/game_messages.h"
#include "tests/connection/client_test_base.h"
#include "tests/sandbox/sandbox_process.h"
#include "toolkit/query.h"
#include "ui/popups/ok_popup.h"
#include "ui/popups/simple_popup.h"

namespace {

using namespace Protocol::CGamePacket;
using namespace Protocol::CPVPPacket;
using BattleServer::CBattleCreator;
using NetDefine::GAME_MODE;
using NetDefine::GAME_RESULT;
using testing::ElementsAre;

// Runs the real client against a sandbox process of its own. The helpers build on each other:
// Await covers the game link's events, Next covers the battle link's queue, and LogIn and
// PlayStage string them together into whole sessions.
class Online : public ClientTest {
protected:
    Online() {
        MeGM::ClearTables();
        const auto pack = core::ReadFile(core::BuildFolder() / "content/server/aos/ccs.pak");
        const auto texts = CiTableLoader::OpenPack(pack.value(), QD::CONST::TablePack);
        CiTableLoader::ReadTexts(texts);
        CiTableLoader::Link(texts);
        // With manual ticks a battle room moves on when Next calls TickDue, so a stage runs on the
        // test's clock and not in real time.
        CBattleCreator::SetManualTicks(true);
        QD::Config::ServiceState_Live.gateURL = sandbox.GateUrl();
        QD::Config::CurrentServiceState = &QD::Config::ServiceState_Live;
        // The chat list is static. A line left by an earlier test could satisfy Say before its own
        // line has come back.
        NiStub_Chat2C::NormalMsgList.clear();
    }

    /// Does `action`, and waits until the client has handled the event that answers it.
    template <typename Reply>
    static Shared<Reply> Await(CltNet::SocketIoConnection& connection,
                               const std::function<void()>& action) {
        // The handler can stay on the connection after this call has returned or thrown, so it
        // shares ownership of the slot it writes to instead of referring to a local.
        const auto reply = std::make_shared<Shared<Reply>>();
        connection.SetEventOn(Reply::kName,
                              [reply](auto& text) { *reply = ToJsonObject<Reply>(text); });
        // The handler is in place before the request leaves, so a quick answer cannot slip by.
        action();
        if (!Eventually([&] { return *reply != nullptr; }))
            throw core::Error("no " + std::string(Reply::kName));
        return *reply;
    }
    template <typename Reply>
    static Shared<Reply> Await(const std::function<void()>& action) {
        return Await<Reply>(*CiNetworkMgr::webClient, action);
    }

    /// Takes battle messages in place of the battle screen's handlers, while the room runs.
    template <typename Message>
    Shared<Message> Next() {
        // Messages of other types are taken off the queue and dropped while searching, so calls
        // must follow the order in which the messages arrive.
        Shared<Message> found;
        const bool arrived = Eventually([&] {
            while (const PacketPtr packet = CiNetworkMgr::socketClient->GetPacketFromQ()) {
                if ((found = std::dynamic_pointer_cast<Message>(packet))) return true;
            }
            // Time moves on once the queue is empty: each fruitless look gives the rooms another
            // 100 ms of battle, so a long stage passes in a short wait.
            clock.AdvanceMilliseconds(100);
            CSingleton<CBattleCreator>::Instance().TickDue();
            return false;
        });
        if (!arrived) throw core::Error("no " + std::string(Message::kName));
        return found;
    }

    static void EnterLobby() {
        Await<G_C_MAIN_ENTER>([] { NiProxy_C2G::Request_C_G_MAIN_ENTER(false); });
    }
    void LogIn() {
        // The order matters: the gate has to let the client in before the game server is asked to
        // log in, and the lobby is entered after that login is answered.
        CiNetworkMgr::Init();
        ASSERT_TRUE(Eventually([] { return CiNetworkMgr::isLogin; }));
        Await<G_C_LOGIN>([] { NiProxy_C2G::Request_C_G_LOGIN(QD::OPTION::INFO::ID); });
        EnterLobby();
    }
    /// Returns when a line has been to the chat server and back.
    static void Say(const std::string& text) {
        // The wait ends at any line with this text, so a test that says the same thing twice would
        // not wait for the second one.
        NiProxy_C2Chat::Request_C_CHAT_MESSAGE_SEND({}, text);
        // It need not be the last: a scripted player answers the first one.
        const auto is_it = [&](const auto& line) { return line.Msg && line.Msg->strMsg == text; };
        ASSERT_TRUE(
            Eventually([&] { return std::ranges::any_of(NiStub_Chat2C::NormalMsgList, is_it); }));
    }

    /// Plays the next stage without a card until the room ends it, and returns the claim to send.
    C_PVP_MATCH_RESULT PlayStage() {
        // The connection's address comes from the game server's answer, so the stage is requested
        // first and the reply is passed straight on.
        CiNetworkMgr::Connect_Single(Await<G_C_SINGLE_CONNECT_START>([] {
            NiProxy_C2G::Request_C_G_SINGLE_REG(NiStub_G2C::NextChapter, NiStub_G2C::NextStage,
                                                GAME_MODE::SINGLE);
        }));
        const auto login = Next<PVP_C_LOGIN_SINGLE>();
        // Next stands in for the screen's handlers, so the id and session key that the login
        // brings are stored here by hand.
        CiNetworkMgr::MyUserID = login->lUserIdx;
        CiNetworkMgr::MySessionKey = login->unSessionKey;
        NiProxy_C2PVP::Send_C_PVP_SINGLE_REG();
        Next<PVP_C_MATCH_LOAD_START>();
        NiProxy_C2PVP::Send_C_PVP_REC_MODE();
        // From here on each request waits for its answer before the next is sent, which keeps the
        // room's start sequence in step.
        NiProxy_C2PVP::Send_C_PVP_MATCH_LOAD_COMPLETE();
        Next<PVP_C_MATCH_LOAD_COMPLETE>();
        NiProxy_C2PVP::Send_C_PVP_MATCH_START();
        Next<PVP_C_MATCH_START>();
        NiProxy_C2PVP::Send_C_PVP_MATCH_SYNC_TIME();
        Next<PVP_C_MATCH_SYNC_TIME>();

        // Nothing is played, so it is the time added inside Next that brings the room to its end.
        const auto end = Next<PVP_C_MATCH_END>();
        C_PVP_MATCH_RESULT claim;
        claim.bGameMode = end->bGameMode;
        claim.bGameResult = end->bGameResult;
        return claim;
    }

    // Being a member, it is running before the constructor's body asks for its gate address, and
    // it is destroyed before the base class closes the connections.
    SandboxProcess sandbox;
};

TEST_F(Online, LogsInFillsTheCacheAndJoinsChatOnce) {
    LogIn();
    // LogIn has already entered the lobby once. This second entry must not join the chat again,
    // which the count of one C_CHAT_PUB_CONNECT below confirms.
    EnterLobby();
    Say("안녕");

    const auto stored = sandbox.Stored();
    EXPECT_EQ(NiStub_G2C::UserInfo->oiUserIdx, stored.user.oiUserIdx);
    EXPECT_EQ(NiStub_G2C::MyGold_RP.Value(), stored.user.ulGold);
    EXPECT_EQ(NiStub_G2C::CardInven.size(), stored.cards.size());
    EXPECT_EQ(NiStub_G2C::NextStage, NiStub_G2C::StageInven.back()->nStage);
    EXPECT_EQ(sandbox.Requests("C_CHAT_PUB_CONNECT").size(), 1);

    // Closing the network sends the logout, which reaches the sandbox a little later, hence the
    // wait.
    CiNetworkMgr::Fini();
    EXPECT_TRUE(Eventually([&] { return sandbox.Requests("C_G_LOGOUT").size() == 1; }));
}

TEST_F(Online, OffersARestartWhenTheGateRefuses) {
    for (const char* request : {"C_A_REQ_HASH_TOKEN", "C_A_LOGIN"}) {
        sandbox.FailNext(request, Protocol::ErrorNum::FAIL_AUTH);
        MeGM::ResponseWait()->SetMaintenance(true);
        // The wait indicator is shown first, so that its disappearance marks the moment when the
        // refusal has been handled.
        MeGM::ResponseWait()->Show();
        CiNetworkMgr::Init();
        ASSERT_TRUE(Eventually([] { return !IsWaiting(); })) << request;
        EXPECT_EQ(NL_OK::IfActive()->openType, NL_OK::PACKET_ERROR);
        EXPECT_FALSE(CiNetworkMgr::isLogin);
    }
}

TEST_F(Online, ReconnectsACutGameLinkWithItsQueryValues) {
    LogIn();
    // Seen from the event, because an attempt can begin and succeed between two looks.
    const auto blocked = std::make_shared<bool>();
    // The flag is shared with the handler because the connection is closed after the test's body
    // has ended. It records whether input was blocked and the notice shown while the link was
    // down.
    CiNetworkMgr::webClient->SetEventOn("reconnecting", [blocked](auto&) {
        *blocked = MeGM::InputBlockAll() && GH_GlobalNotice::IfActive();
    });
    for (int cuts = 0; cuts < 2; ++cuts) {
        const auto welcome = Await<G_C_RECONNECT>([&] { sandbox.Cut("game"); });
        // Reads the flag and clears it, so the second cut has to set it anew.
        EXPECT_TRUE(std::exchange(*blocked, false));
        EXPECT_EQ(welcome->sError, Protocol::ErrorNum::SUCCESS);
        EXPECT_FALSE(MeGM::InputBlockAll() || GH_GlobalNotice::IfActive());
    }
}

TEST_F(Online, OffersARestartWhenTheGameLinkNeverStaysUp) {
    LogIn();
    // Cut as soon as it is made, each link is a failed try: after the first and three more the
    // player is told.
    int cuts = 0;
    // The bound of six ends the loop if the popup never comes. The expected count is four: the
    // first link and three reconnections.
    while (cuts < 6 && !NL_Simple::IfActive()) {
        ASSERT_TRUE(
            Eventually([] { return CiNetworkMgr::webClient->IsOpen() || NL_Simple::IfActive(); }));
        if (NL_Simple::IfActive()) break;
        sandbox.Cut("game");
        ++cuts;
        // Without this wait the next round could still see the old link as open and count a cut
        // that hit nothing.
        ASSERT_TRUE(Eventually([] { return !CiNetworkMgr::webClient->IsOpen(); }));
    }
    ASSERT_TRUE(Eventually([] { return static_cast<bool>(NL_Simple::IfActive()); }));
    EXPECT_EQ(NL_Simple::Instance()->openType, NL_Simple::CONNECTION_CLOSED);
    EXPECT_EQ(cuts, 4);
    EXPECT_FALSE(GH_GlobalNotice::IfActive());
}

TEST_F(Online, KeepsReconnectingAGameLinkThatTheNetworkDropsOnceItHasAnswered) {
    // A phone on a weak network: each link carries the player's requests and is lost soon after,
    // where it had to stay up a minute. It was given up after four connections, with the popup
    // that restarts the game.
    LogIn();
    // Six cuts go past the four that end in the popup when a link is cut before it has answered
    // anything. The lobby entry in each round is the answer that makes the difference.
    for (int cut = 0; cut < 6; ++cut) {
        ASSERT_TRUE(Eventually([] { return CiNetworkMgr::webClient->IsOpen(); })) << cut;
        EnterLobby();
        sandbox.Cut("game");
        ASSERT_TRUE(Eventually([] { return !CiNetworkMgr::webClient->IsOpen(); }));
    }
    ASSERT_TRUE(Eventually([] { return CiNetworkMgr::webClient->IsOpen(); }));
    EnterLobby();
    EXPECT_FALSE(NL_Simple::IfActive());
    EXPECT_FALSE(MeGM::InputBlockAll());
}

/// For the connections made while it lives.
struct ShortAnswerTimeout {
    static constexpr std::chrono::milliseconds kTimeout{500};
    // Swaps the static timeout and remembers the old value for the destructor. Create it before
    // LogIn, since a connection made earlier is not covered.
    ShortAnswerTimeout()
        : usual(std::exchange(CltNet::SocketIoConnection::answer_timeout, kTimeout)) {}
    ~ShortAnswerTimeout() { CltNet::SocketIoConnection::answer_timeout = usual; }
    std::chrono::milliseconds usual;
};

TEST_F(Online, LetsThePlayerGoOnWhenAWaitedForReplyNeverComes) {
    const ShortAnswerTimeout short_answer_timeout;
    LogIn();
    const auto reconnections = std::make_shared<int>();
    CiNetworkMgr::webClient->SetEventOn("reconnect", [reconnections](auto&) { ++*reconnections; });
    // Unwatched, a request may take its time.
    sandbox.FailNext("C_G_INVEN_ITEM", "silence");
    NiProxy_C2G::Request_C_G_INVEN_ITEM();
    // Two full timeouts pass, one second in all, so a request that was wrongly watched would have
    // caused a reconnection by now.
    std::this_thread::sleep_for(2 * ShortAnswerTimeout::kTimeout);
    EnterLobby();
    EXPECT_EQ(*reconnections, 0);

    sandbox.FailNext("C_G_SHOP_ENTER", "silence");
    // The visible wait indicator is what makes this request a watched one. When the timeout
    // passes, the indicator goes, a popup tells the player, and the link is made again.
    MeGM::ResponseWait()->Show();
    const auto asked = std::chrono::steady_clock::now();
    NiProxy_C2G::Request_C_G_SHOP_ENTER();
    ASSERT_TRUE(Eventually([] { return !IsWaiting(); }));
    EXPECT_GE(std::chrono::steady_clock::now() - asked, ShortAnswerTimeout::kTimeout);
    EXPECT_TRUE(NL_Simple::IfActive());
    EXPECT_TRUE(log.Contains("G_C_SHOP_ENTER = NOT_RESPONSE_PACKET"));
    ASSERT_TRUE(Eventually([&] { return *reconnections == 1; }));
    // The new link has to be usable too, not merely open.
    EnterLobby();
}

TEST_F(Online, OffersARestartWhenTheGateTheLoginOrTheLobbyEntryGoesUnanswered) {
    const ShortAnswerTimeout short_answer_timeout;
    // The gate may fall silent before the table pack has loaded.
    CiTextContainer::Clear();
    // Leaves the default texts alone in place, so the message checked below has to be among them.
    MeGM::PrepareDefaultText();
    const auto offers_restart = [](const std::string& request) {
        ASSERT_TRUE(Eventually([] { return NL_OK::IfActive() != nullptr; })) << request;
        EXPECT_EQ(NL_OK::Instance()->openType, NL_OK::PACKET_ERROR);
        EXPECT_THAT(toolkit::VisibleTexts(&NL_OK::Instance()->object()),
                    testing::Contains("The server did not answer."))
            << request;
        // Hidden again, so that the next request's popup is not mistaken for this one.
        NL_OK::Instance()->Hide();
    };
    for (const char* request : {"C_A_REQ_HASH_TOKEN", "C_A_LOGIN"}) {
        sandbox.FailNext(request, "silence");
        MeGM::ResponseWait()->SetMaintenance(true);
        MeGM::ResponseWait()->Show();
        CiNetworkMgr::Init();
        offers_restart(request);
    }

    // The touch screen and the lobby send these without the wait indicator.
    CiNetworkMgr::Init();
    ASSERT_TRUE(Eventually([] { return CiNetworkMgr::isLogin; }));
    const auto reconnections = std::make_shared<int>();
    CiNetworkMgr::webClient->SetEventOn("reconnect", [reconnections](auto&) { ++*reconnections; });
    sandbox.FailNext("C_G_LOGIN", "silence");
    NiProxy_C2G::Request_C_G_LOGIN(QD::OPTION::INFO::ID);
    offers_restart("C_G_LOGIN");
    // The unanswered login also costs the link. The next login waits for the new one, and the
    // lobby entry after it needs a login that succeeded.
    ASSERT_TRUE(Eventually([&] { return *reconnections == 1; }));
    Await<G_C_LOGIN>([] { NiProxy_C2G::Request_C_G_LOGIN(QD::OPTION::INFO::ID); });
    sandbox.FailNext("C_G_MAIN_ENTER", "silence");
    NiProxy_C2G::Request_C_G_MAIN_ENTER(false);
    offers_restart("C_G_MAIN_ENTER");
}

TEST_F(Online, KeepsTheLastHundredChatLines) {
    LogIn();
    for (int line = 1; line <= 101; ++line) Say(std::to_string(line));
    EXPECT_EQ(NiStub_Chat2C::NormalMsgList.size(), 100);
    // The scripted player's answer to the first line counts as well: 1, the answer, then 2 to 101
    // make 102 lines. Keeping 100 drops the first two and leaves 2 at the front.
    EXPECT_EQ(NiStub_Chat2C::NormalMsgList.front().Msg->strMsg, "2");
}

TEST_F(Online, JoinsChatAgainAfterACutAndAfterAMove) {
    // The count runs over the whole test: one join at login, a second after the cut, a third after
    // the move.
    const auto joins = [&](size_t count) {
        return Eventually([&] { return sandbox.Requests("C_CHAT_PUB_CONNECT").size() == count; });
    };
    LogIn();
    // Once this line is back, the first join is certain to be complete, so the cut hits a working
    // chat link.
    Say("here");
    sandbox.Cut("chat");
    ASSERT_TRUE(joins(2));
    Say("back");

    // The new address and channel are put into the cached server info before the disconnect is
    // asked for, because the client joins again from that info.
    NiStub_G2C::ChatServerInfo->strPubChatUrl += "?server=another";
    NiStub_G2C::ChatServerInfo->nChatChannel = 2;
    NiProxy_C2Chat::Request_C_CHAT_PUB_DISCONNECT();
    ASSERT_TRUE(joins(3));
    EXPECT_EQ(sandbox.Received<Protocol::CChatPacket::C_CHAT_PUB_CONNECT>().back().nChannel, 2);
    Say("there");
}

TEST_F(Online, PlaysAStageLocallyAndReportsItsResultOnce) {
    LogIn();
    const C_PVP_MATCH_RESULT claim = PlayStage();
    NiProxy_C2PVP::Send_C_PVP_MATCH_RESULT(claim);
    Next<PVP_C_MATCH_RESULT>();
    NiProxy_C2PVP::Send_C_PVP_LOGOUT();
    Next<PVP_C_LOGOUT>();
    // PlayStage also sends C_PVP_REC_MODE and C_PVP_MATCH_SYNC_TIME. They are absent here because
    // they are dealt with on the client's side and do not reach the server.
    EXPECT_THAT(sandbox.Requests("C_PVP_"),
                ElementsAre("C_PVP_LOGIN_SINGLE", "C_PVP_SINGLE_REG", "C_PVP_MATCH_LOAD_COMPLETE",
                            "C_PVP_MATCH_START", "C_PVP_MATCH_RESULT", "C_PVP_LOGOUT"));
    // PlayStage leaves the play time of the claim unset, so a value above zero was filled in by
    // the client on the way out.
    EXPECT_GT(sandbox.Received<C_PVP_MATCH_RESULT>().at(0).uPlayTime, 0);
    EXPECT_TRUE(CiNetworkMgr::socketClient->GetZipEncryptReplayJsonData());

    // Together with the entry made by LogIn there are three: the first comes before the battle,
    // the second carries its result, and the third shows that the result is not reported again.
    EnterLobby();
    EnterLobby();
    std::vector<int> results;
    for (const auto& entry : sandbox.Received<C_G_MAIN_ENTER>())
        results.push_back(entry.bGameResult);
    EXPECT_NE(claim.bGameResult, GAME_RESULT::NONE);
    EXPECT_THAT(results, ElementsAre(0, claim.bGameResult, 0));
}

TEST_F(Online, RecoversAResultThatWasLostWithTheBattleLink) {
    LogIn();
    const C_PVP_MATCH_RESULT claim = PlayStage();
    // The sandbox cuts the link when the claim arrives, so the claim goes unanswered.
    sandbox.FailNext("C_PVP_MATCH_RESULT", "cut");
    NiProxy_C2PVP::Send_C_PVP_MATCH_RESULT(claim);
    // The queue has to report the loss before a reconnection is tried.
    Next<PVP_C_DISCONNECT>();
    // The impatient player gives up a battle that is over, which stays in this process.
    NiProxy_C2PVP::Send_C_PVP_MATCH_END();

    CiNetworkMgr::ReconnectPVP();
    // The server's answer says how many packets it received. From that count the link works out
    // what was lost and recovers it, so the test does not send the claim a second time.
    CiNetworkMgr::SendReconnectLossPacket(Next<PVP_C_RECONNECT>()->nRecvPacketCount);
    EXPECT_EQ(Next<PVP_C_MATCH_RESULT>()->bGameResult, claim.bGameResult);
}

TEST_F(Online, ShowsAnErrorWhenTheBattleServerIsOutOfReach) {
    LogIn();
    MeGM::ResponseWait()->Show();
    const auto start = New<G_C_SINGLE_CONNECT_START>();
    // The address is this machine, but no port is set, so the connection fails.
    start->strPVPServerIP = "127.0.0.1";
    CiNetworkMgr::Connect_Single(start);
    ASSERT_TRUE(Eventually([] { return !IsWaiting(); }));
    EXPECT_TRUE(NL_Simple::IfActive());
    // Requires at least one logged error and the text FAIL_CONNECT in each, so an unrelated error
    // would fail the test.
    TakeErrors("FAIL_CONNECT");
}

}  // namespace
