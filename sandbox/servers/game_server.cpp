/*
 * Ties game links to accounts and passes their requests on. A link starts without a player and
 * gets one either by a login with the gate server's key or by a handshake that carries the
 * reconnect key of an earlier login. From then on, requests go to the handlers that features
 * register for accounts. A player has one link at a time, and whether they count as online, and
 * where pushes to them go, follows from it.
 */
#include "sandbox/servers/game_server.h"

#include "net/protocol/game/account_messages.h"
#include "sandbox/features/tutorial.h"
#include "sandbox/servers/addresses.h"
#include "sandbox/servers/gate_server.h"
#include "sandbox/state/events.h"

namespace sandbox {
namespace {

void OnLogin(GameLink& link, const C_G_LOGIN& request, G_C_LOGIN& reply) {
    Account& account =
        Required(Accounts::FindByPublisherId(request.strPubID), ErrorNum::INVALID_AUTH_USER);
    auto& credentials = account.State<Credentials>();
    // Zero is the value of a key that was never handed out. Without the first test, a request with
    // key 0 would pass for an account that has not been through the gate.
    Require(credentials.login_key != 0 && credentials.login_key == request.LoginKey,
            ErrorNum::INVALID_AUTH_USER);
    link.LogIn(account.Id());

    reply.strPubID = request.strPubID;
    reply.oiUserIdx = account.Id();
    SkipMissedCubeLesson(account);
    reply.bTutorial = IsStepOpen(account, TUTORIAL_INDEX::OPENING);
    reply.strNickName = account.user.strNickName;
    reply.strSvrUrl = Addresses::Url(kGamePath);
    reply.LoginKey = request.LoginKey;
    // Each login makes a new key, so the one from the login before no longer reconnects.
    reply.nGameReconnectKey = credentials.reconnect_key = NewKey();
}

void OnLogout(GameLink&, const C_G_LOGOUT&, G_C_LOGOUT&) {}
void OnKeepAlive(GameLink&, const C_G_KEEP_ALIVE&) {}
void OnActivity(GameLink&, const C_G_CLIENT_ACTIVITY&) {}
void OnSocialAccount(GameLink&, const C_G_SNS_ACCOUNT&, G_C_SNS_ACCOUNT&) {}

/// What may be sent before the login.
const Handlers<GameLink> kHandlers(OnLogin, OnLogout, OnKeepAlive, OnActivity, OnSocialAccount);

void SendAway(GameLink& link, ErrorNum reason) {
    G_C_REQ_LOGOUT logout;
    logout.sError = reason;
    link.Send(logout);
}

}  // namespace

GameLink* GameLink::Of(ObjectId player) {
    for (GameLink* link : AllOf<GameLink>()) {
        // Links that have not logged in hold an empty player, so without the second test an empty
        // id would find one of them.
        if (link->player_ == player && !player.IsEmpty()) return link;
    }
    return nullptr;
}

void GameLink::LogIn(ObjectId player) {
    if (GameLink* earlier = Of(player); earlier && earlier != this) {
        // Cleared before the link closes: OnClosed then finds no account, and does not report as
        // offline a player who has just come in on another link.
        earlier->player_ = {};
        SendAway(*earlier, ErrorNum::OVERLAP_CONNECT_SVR);
    }
    player_ = player;
}

PacketPtr GameLink::Answer(const std::string& event, const std::string& argument) {
    // These come first because they work without a player. Anything else is refused until the link
    // has one.
    if (Handlers<GameLink>::Has(event)) return Handlers<GameLink>::Call(*this, event, argument);
    Account& account = Required(Accounts::Find(player_), ErrorNum::INVALID_AUTH_USER);
    return GameHandlers::Call(account, event, argument);
}

void GameLink::OnConnected(const WebRequest& handshake) {
    const auto player = ObjectId::TryParse(handshake.Field("UsK"));
    // Without a valid id this is a first connection, and the link waits for a login.
    if (!player) return;
    const Account* account = Accounts::Find(*player);
    const int key = account ? account->State<Credentials>().reconnect_key : 0;
    // A key of 0 means an unknown account or one that never logged in, so an "RK" of "0" must not
    // match it.
    if (key == 0 || handshake.Field("RK") != std::to_string(key)) {
        return SendAway(*this, ErrorNum::FAIL_RECONNECT);
    }
    LogIn(*player);
    // The key stays, so that a link lost again before this message arrives can still come back.
    G_C_RECONNECT reconnected;
    reconnected.oiUserIdx = *player;
    reconnected.nGameReconnectKey = key;
    Send(reconnected);
}

void GameLink::OnHeartbeat() {
    if (!player_.IsEmpty()) Send(G_C_KEEP_ALIVE{});
}

void GameLink::OnClosed() {
    // The player is taken off the link before the event is raised, so its listeners already see
    // them as offline.
    Account* account = Accounts::Find(std::exchange(player_, {}));
    if (!account) return;
    account->last_seen = Clock::Now();
    Raise(*account, WentOffline{});
}

bool IsOnline(const Account& account) { return account.scripted || GameLink::Of(account.Id()); }

void Push(const Account& account, const CPacketUnit& message) {
    if (GameLink* link = GameLink::Of(account.Id())) link->Push(message);
}

void PushBadges(Account& account) {
    if (!GameLink::Of(account.Id())) return;
    Badges badges;
    // Listeners fill the list, which is why the message is built only afterwards.
    Raise(account, badges);
    G_C_NOTICE notice;
    notice.listNotice = badges.list;
    Push(account, notice);
}

}  // namespace sandbox
