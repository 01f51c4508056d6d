// Every lobby request in turn: the sandbox has an answer, and the client survives a bad one.
#include "app/game_manager.h"
#include "connection/game_connection.h"
#include "connection/network_manager.h"
#include "engine/services/socket_io_client.h"
#include "handlers/game_handlers.h"
#include "tests/sandbox/bot.h"
#include "tests/soak/soak.h"
#include "ui/window_stack.h"

namespace {

/// "C_G_LOGIN" is answered by "G_C_LOGIN", and "C_PVP_LOGOUT" by "PVP_C_LOGOUT".
std::string ReplyTo(const std::string& request) {
    const size_t family_end = request.find('_', 2);
    return request.substr(2, family_end - 1) + "C_" + request.substr(family_end + 1);
}

std::set<std::string> HandledGameReplies() {
    return NamesInSources("src/handlers", R"(\nREGISTER_REPLY\((?:C_G_.* = )?(G_C_\w+))");
}

/// Those that neither the sandbox nor a battle that runs in the client has heard of.
std::set<std::string> UnknownToTheServers(std::set<std::string> messages) {
    for (const char* folder : {"sandbox", "src/battle"}) {
        for (const std::string& known : NamesInSources(folder, R"(\b([A-Z]+_[A-Z]+_\w+))"))
            messages.erase(known);
    }
    return messages;
}

using Requests = Soak;

TEST_F(Requests, AllHaveAHandlerInTheSandbox) {
    Bot player(sandbox, "player");
    LobbyLine gate(sandbox.GateUrl()), chat(sandbox.Url("/chat/"));
    const auto line_for = [&](const std::string& request) -> LobbyLine& {
        if (request.starts_with("C_A_")) return gate;
        return request.starts_with("C_G_") ? static_cast<LobbyLine&>(player) : chat;
    };
    std::vector<std::pair<LobbyLine*, std::string>> sent;
    for (const std::string& request : LobbyRequests())
        sent.emplace_back(&line_for(request), request);
    // Until the gate has named a game server, the link to it is the one that a pause or a
    // restart speaks to.
    for (const char* request : {"C_G_CLIENT_ACTIVITY", "C_G_LOGOUT"})
        sent.emplace_back(&gate, request);
    EXPECT_THAT(LobbyRequests(), testing::IsSupersetOf({"C_A_REQ_HASH_TOKEN", "C_A_LOGIN",
                                                        "C_G_LOGIN", "C_CHAT_MESSAGE_SEND"}));
    for (const auto& [line, request] : sent) {
        line->Listen(ReplyTo(request));
        line->SendText(request, "{}");
    }
    // Not all have a reply. Once these are answered, all that have one are.
    auto &gate_end = gate.Listen("A_C_LAST"), &game_end = player.Listen("G_C_LAST"),
         &chat_end = chat.Listen("CHAT_C_LAST");
    gate.SendText("C_A_LAST", "{}");
    player.SendText("C_G_LAST", "{}");
    chat.SendText("C_CHAT_LAST", "{}");
    ASSERT_TRUE(
        Eventually([&] { return !gate_end.empty() && !game_end.empty() && !chat_end.empty(); }));

    // What the sandbox answers a request that it has no handler for.
    const std::string unhandled = game_end.front();
    EXPECT_THAT(gate_end, testing::Contains(unhandled));
    for (const auto& [line, request] : sent) {
        if (std::ranges::count(line->Listen(ReplyTo(request)), unhandled) == 0) continue;
        ADD_FAILURE() << request << " has no handler in the sandbox: give it one in a file of "
                      << "sandbox/features/, whose reply is " << ReplyTo(request)
                      << " (docs/recipes.md has an example under \"Add a message\")";
    }
}

/// The battle requests that the client makes, whether through the proxy or by itself.
std::set<std::string> BattleRequests() {
    std::set<std::string> requests;
    for (const char* folder : {"app", "battle_client", "battle_hud", "lobby", "ui"})
        requests.merge(NamesInSources(std::string("src/") + folder, R"(Send_(C_PVP_\w+))"));
    for (const char* folder : {"battle_client", "connection"})
        requests.merge(NamesInSources(std::string("src/") + folder, R"(New<(C_PVP_\w+))"));
    return requests;
}

TEST(BattleRequests, AreAllAnsweredOrKnowinglyLeftAlone) {
    const std::set<std::string> requests = BattleRequests();
    EXPECT_THAT(requests, testing::IsSupersetOf({"C_PVP_MATCH_USE_SLOT", "C_PVP_MATCH_RESET",
                                                 "C_PVP_RECONNECT", "C_PVP_LOGOUT"}));
    const SandboxProcess sandbox;
    Bot player(sandbox, "player");
    player.Ask<G_C_PVP_MATCH_REG>(C_G_PVP_MATCH_REG{});
    BattleLine line(player.Next<G_C_PVP_CONNECT_START>());
    for (const std::string& request : requests) {
        // It would end the session that the others are sent in.
        if (request == "C_PVP_LOGOUT") continue;
        if (const PacketPtr message = CreateByName(request)) {
            line.Send(message);
        } else {
            ADD_FAILURE() << request << " is in neither list of "
                          << "src/net/protocol/battle_messages.cpp, so no battle server reads it";
        }
    }
    // The client never sends this one, so nothing answers it but the refusal.
    line.Send(C_PVP_TEST1{});
    std::vector<std::string> unanswered;
    for (const PacketPtr& heard : line.Until<PVP_C_TEST1>()) {
        if (heard->sError == ErrorNum::NOT_RESPONSE_PACKET) unanswered.emplace_back(heard->Name());
    }
    EXPECT_THAT(unanswered, testing::ElementsAre("PVP_C_TEST1"));
    EXPECT_EQ(line.Ask<PVP_C_LOGOUT>(C_PVP_LOGOUT{}).sError, ErrorNum::SUCCESS);
}

TEST_F(Requests, EveryReplyHandlerCanBeReachedFromTheSandbox) {
    std::set<std::string> replies = HandledGameReplies();
    replies.merge(NamesInSources("src/handlers", R"(Response_(A_C_\w+))"));
    replies.merge(NamesInSources("src/connection", R"(Response_(CHAT_C_\w+))"));
    replies.merge(NamesInSources("src/battle_client/handlers", R"(\((PVP_C_\w+))"));
    // The sandbox makes these two from their requests' numbers.
    for (const char* reply : {"PVP_C_MATCH_REG", "PVP_C_SINGLE_REG"}) replies.erase(reply);
    // Nothing that a player does leads to these.
    const std::set<std::string> unsent{
        "G_C_MANUFACTURE_START",  "G_C_REQ_RELOGIN",   "PVP_C_LOGIN",     "PVP_C_MATCH_EVENT_IDLE",
        "PVP_C_MATCH_START_NEXT", "PVP_C_MATCH_UNREG", "PVP_C_REQ_LOGOUT"};
    const std::set<std::string> unknown = UnknownToTheServers(replies);
    for (const std::string& reply : unknown) {
        if (!unsent.contains(reply))
            ADD_FAILURE() << reply << " has a handler in the client, but neither the sandbox nor "
                          << "a battle in the client ever sends it, so no test reaches it: have "
                          << "the sandbox send it where a server would (sandbox/features/), or "
                          << "add it to the list above of replies that nothing a player does "
                          << "leads to, with a push of it below";
    }
    for (const std::string& reply : unsent) {
        if (!unknown.contains(reply))
            ADD_FAILURE() << reply << " is sent by a server now: take it out of this test's list "
                          << "of replies that nothing sends";
    }

    EnterLobby();
    const auto card = NiStub_G2C::CardInven.front();
    const int count = card->sCount;
    sandbox.Push(MESSAGE(G_C_MANUFACTURE_START, *m.AddCard = *card, m.AddCard->sCount = 3));
    RunUntil("the crafted cards", [&] { return card->sCount == count + 3; });
    sandbox.Push(G_C_REQ_RELOGIN{});
    EnterLobby();
    EXPECT_THAT(sandbox.Requests("C_G_LOGIN"), testing::SizeIs(2));
}

const std::string kRefusal = std::to_string(ToInt(ErrorNum::UNKOWN_DB_FAIL));

TEST_F(Requests, ThatFailOnTheWayInEndInAMessageAndARestart) {
    AllowError("cannot be read");
    Launch();
    for (const std::string request :
         {"C_A_REQ_HASH_TOKEN", "C_A_LOGIN", "C_G_LOGIN", "C_G_MAIN_ENTER"}) {
        for (const char* fault : {kRefusal.c_str(), "malformed", "cut"}) {
            sandbox.FailNext(request, fault);
            if (request.starts_with("C_G_")) LogIn();
            Await("the message about " + request, [&] { return CanTouch("NL_OK/OK"); });
            Tap("NL_OK/OK");
        }
    }
    EnterLobby();
    EXPECT_TRUE(IsHome());
}

struct NewcomersRequests : Soak {
    NewcomersRequests() : Soak({.preset = "fresh"}) {}
};

TEST_F(NewcomersRequests, ARefusedOpeningBattleEndsInAMessageAndARestart) {
    sandbox.FailNext("C_G_OPENNING_TUTORIAL", kRefusal);
    LogIn();
    Tap("NL_OK/OK");
    LogIn();
    Await("the battle", IsPlaying);
}

/// The parameter is how each request fails.
class FailedRequests : public Soak, public testing::WithParamInterface<std::string> {
protected:
    FailedRequests() { AllowError("cannot be read"); }

    static bool IsPopupUp() { return !!NUStack::GetTop(WindowKind::NOTICE); }
};

TEST_P(FailedRequests, InTheLobbyEndInAMessageAndThePlayerGoesOn) {
    AllowError("deprecated");
    // The way in has its own test, and the last one answers the server.
    const std::set<std::string> left_out{"C_G_LOGIN", "C_G_OPENNING_TUTORIAL", "C_G_MAIN_ENTER",
                                         "C_G_NOTICE"};
    // Nobody waits for these.
    const std::set<std::string> quiet{"C_G_LOGOUT", "C_G_INVEN_ITEM_COMPOUND"};
    const std::set<std::string> handled = HandledGameReplies();
    EnterLobby();
    for (const std::string& request : LobbyRequests()) {
        if (!handled.contains(ReplyTo(request)) || left_out.contains(request)) continue;
        sandbox.FailNext(request, GetParam());
        // A failed purchase is first followed by an attempt to restore it.
        if (request == "C_G_BUY_VANTOR_BILLING")
            sandbox.FailNext("C_G_VANTOR_BILLING_RESTORE", GetParam());
        CiNetworkMgr::webClient->Manager()->Emit(request, "{}");
        if (!quiet.contains(request)) {
            MeGM::ResponseWait()->Show();
            RunUntil("the message about " + request, IsPopupUp);
            Press(engine::Key::Back);
        }
        RunUntil("the home screen after " + request, [&] { return IsHome(); });
    }
}

INSTANTIATE_TEST_SUITE_P(, FailedRequests, testing::Values(kRefusal, "malformed"),
                         [](const auto& info) { return info.index == 0 ? "Refused" : "Garbled"; });

}  // namespace
