// Content, logins, reconnection and storage.
#include "core/encryptor.h"
#include "net/protocol/chat_messages.h"
#include "tests/sandbox/bot.h"

namespace {

using engine::HttpRequest;
using namespace Protocol::CChatPacket;

// Runs a sandbox server as a separate process for a test and checks its answers over HTTP and over
// game and chat links. A Bot is a logged-in player that keeps its login and lobby replies, while a
// LobbyLine is a bare link. Try serves where an error code is expected, Ask where the request has
// to succeed. Listen comes before the step that sets off an unrequested message, which Next then
// takes.
TEST(Sandbox, ServesItsOwnAddressesAndNothingOutsideItsFolders) {
    const SandboxProcess sandbox;
    const auto configuration =
        HttpRequest::GetBlocking(sandbox.Url("/resources/Live/no-cache/aos/Config.ccs"));
    EXPECT_EQ(core::AsText(PatchTool::Encryptor::DecryptByteArray(configuration.body).value()),
              "AOS@@0,live,1.0.0," + sandbox.GateUrl() + "," + sandbox.Url("/resources/Live/"));
    EXPECT_TRUE(
        HttpRequest::GetBlocking(sandbox.Url("/resources/Live/no-cache/aos/HashTable.ccs")).Ok());
    // Decoded, %2e%2e%2f is ../ and %2f is /, so the first path climbs to /replays/../accounts.db
    // and the third puts the absolute /etc/passwd after the folder. The last names a folder, which
    // must give no listing.
    for (const char* path : {"/replays/%2e%2e%2faccounts.db", "/banners/..%2fsettings.yaml",
                             "/banners/%2fetc%2fpasswd", "/banners/"}) {
        EXPECT_EQ(HttpRequest::GetBlocking(sandbox.Url(path)).status, 404) << path;
    }
}

TEST(Sandbox, LobbyEntryDescribesAPlayableAccount) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    bot.Listen<G_C_ACTION_PVE>();
    const G_C_MAIN_ENTER& lobby = bot.EnterLobby();
    EXPECT_TRUE(lobby.bInvenCardInfo && lobby.bInvenItemInfo && lobby.bChapterInfo &&
                lobby.bTutorialCmpl);
    EXPECT_EQ(lobby.listInvenCard.size(), 10);
    for (const auto& card : lobby.listInvenCard) EXPECT_THAT(card->sDeck, testing::SizeIs(3));
    EXPECT_TRUE(lobby.listChapterInfo.empty());
    EXPECT_EQ(lobby.ChatServerInfo->strPubChatUrl, sandbox.Url("/chat/"));
    EXPECT_GT(bot.Next<G_C_ACTION_PVE>().sActionCount, 0);
}

TEST(Sandbox, ChecksLoginAndReconnectKeys) {
    const SandboxProcess sandbox;
    Bot ann(sandbox, "ann");
    LobbyLine stranger(sandbox.Url("/game/"));
    // The account exists by now, since ann has logged in, but its strPubID alone must not open it.
    EXPECT_EQ(stranger.Try<G_C_LOGIN>(MESSAGE(C_G_LOGIN, m.strPubID = "ann")).sError,
              ErrorNum::INVALID_AUTH_USER);
    EXPECT_EQ(stranger.Try<G_C_MAIN_ENTER>(C_G_MAIN_ENTER{}).sError, ErrorNum::INVALID_AUTH_USER);

    const auto query = [&](int key) {
        return core::UrlFields{{"UsK", ann.Id().ToString()}, {"RK", std::to_string(key)}};
    };
    EXPECT_EQ(LobbyLine(sandbox.Url("/game/"), query(2)).Next<G_C_REQ_LOGOUT>().sError,
              ErrorNum::FAIL_RECONNECT);
    // Set up before the second link opens, because that link takes the session over and the first
    // one is then sent off with OVERLAP_CONNECT_SVR.
    ann.Listen<G_C_REQ_LOGOUT>();
    LobbyLine again(sandbox.Url("/game/"), query(ann.login.nGameReconnectKey));
    EXPECT_EQ(again.Next<G_C_RECONNECT>().oiUserIdx, ann.Id());
    EXPECT_EQ(again.Ask<G_C_MAIN_ENTER>(C_G_MAIN_ENTER{}).UserInfo->oiUserIdx, ann.Id());
    EXPECT_EQ(ann.Next<G_C_REQ_LOGOUT>().sError, ErrorNum::OVERLAP_CONNECT_SVR);
}

TEST(Sandbox, AnswersWhatItCannotHandleWithAnError) {
    const SandboxProcess sandbox;
    Bot bot(sandbox, "ann");
    EXPECT_EQ(bot.Try<G_C_TEST2>(C_G_TEST2{}).sError, ErrorNum::NOT_RESPONSE_PACKET);
    // Sent as raw text, since a lone brace is not valid JSON and no typed message would produce
    // it.
    bot.SendText("C_G_SHOP_BUY_CUBE", "{");
    EXPECT_EQ(bot.Next<G_C_SHOP_BUY_CUBE>().sError, ErrorNum::INVALID_PARAM);
    sandbox.FailNext("C_G_SHOP_ENTER", ErrorNum::UNKOWN_DB_FAIL);
    EXPECT_EQ(bot.Try<G_C_SHOP_ENTER>(C_G_SHOP_ENTER{}).sError, ErrorNum::UNKOWN_DB_FAIL);
    // The planned fault was spent on the request before, so the same one now succeeds on the same
    // link.
    bot.Ask<G_C_SHOP_ENTER>(C_G_SHOP_ENTER{});
}

TEST(Sandbox, KeepsWhatItConfirmedWhenKilledAndNothingThatItRefused) {
    SandboxProcess sandbox;
    Bot before(sandbox, "ann");
    sandbox.Patch(R"({"user": {"ulDia": 0}})");
    // The new name is set before the price is found to be too high.
    EXPECT_EQ(before
                  .Try<G_C_PLAYER_NICKNAME_CHANGE>(
                      MESSAGE(C_G_PLAYER_NICKNAME_CHANGE, m.strNickName = "Ann"))
                  .sError,
              ErrorNum::NOT_ENOUGH_CASH);
    // Ask returns once the reply is in, so this save is confirmed before the kill. It follows the
    // refused rename, whose name could otherwise reach storage along with it.
    before.Ask<G_C_CARD_MAIN_DECK_SAVE>(MESSAGE(C_G_CARD_MAIN_DECK_SAVE, m.sMainDeck = 2));
    sandbox.Kill();
    sandbox.Start();
    const Bot after(sandbox, "ann");
    EXPECT_EQ(after.Id(), before.Id());
    EXPECT_EQ(after.lobby.UserInfo->sMainDeck, 2);
    EXPECT_EQ(after.lobby.UserInfo->strNickName, "Pilot1");
}

TEST(Sandbox, ChatReachesTheSendersChannelUnderTheirRealName) {
    const SandboxProcess sandbox;
    const Bot ann(sandbox, "ann"), bob(sandbox, "bob");
    LobbyLine ann_chat(sandbox.Url("/chat/")), bob_chat(sandbox.Url("/chat/"));
    ann_chat.Ask<CHAT_C_PUB_CONNECT>(
        MESSAGE(C_CHAT_PUB_CONNECT, m.oiUserIdx = ann.Id(), m.nChannel = 1));
    bob_chat.Ask<CHAT_C_PUB_CONNECT>(
        MESSAGE(C_CHAT_PUB_CONNECT, m.oiUserIdx = bob.Id(), m.nChannel = 2));
    bob_chat.Listen<CHAT_C_MESSAGE_SEND>();
    // Ask waits for ann's own copy, so the server has handled this line before bob changes
    // channel. Had it leaked into channel 2, the Next below would return "unheard" first.
    ann_chat.Ask<CHAT_C_MESSAGE_SEND>(MESSAGE(C_CHAT_MESSAGE_SEND, m.strMsg = "unheard"));
    bob_chat.Ask<CHAT_C_CHANGE_CHANNEL>(MESSAGE(C_CHAT_CHANGE_CHANNEL, m.nChannel = 1));
    ann_chat.Send(
        MESSAGE(C_CHAT_MESSAGE_SEND, m.strMsg = "안녕", m.UserInfo->strNickName = "Admin"));
    const auto line = bob_chat.Next<CHAT_C_MESSAGE_SEND>();
    EXPECT_EQ(line.strMsg, "안녕");
    EXPECT_EQ(line.UserInfo->strNickName, "Pilot1");
}

}  // namespace
