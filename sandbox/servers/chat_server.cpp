/*
 * Carries chat lines between links and tells players where chat is. A join ties a player and a
 * channel to the link, and later lines take their author from there, so the join has to come
 * first. Public and clan lines share one broadcast, given different rules for who hears a line and
 * which scripted player may answer it. One handler table serves the chat links, and another serves
 * logged-in accounts on the game server.
 */
#include "sandbox/servers/chat_server.h"

#include "net/protocol/chat_messages.h"
#include "net/protocol/game/account_messages.h"
#include "net/protocol/game/chat_server_messages.h"
#include "sandbox/servers/addresses.h"
#include "sandbox/servers/game_server.h"
#include "sandbox/state/events.h"

namespace sandbox {
namespace {

using namespace Protocol::CChatPacket;

bool IsChannel(int channel) { return channel >= kFirstChatChannel && channel <= kLastChatChannel; }

int CheckedChannel(int channel) {
    Require(IsChannel(channel), ErrorNum::NOT_EXIST_CHANNEL);
    return channel;
}

// Does not check the range itself. Channels 1 to 5 get the plain address and 6 to 10 the one
// ending in "overflow/", while 0 would get the plain one too.
std::string AddressOf(int channel) {
    return Addresses::Url(kChatPath) + (channel < kFirstOverflowChannel ? "" : "overflow/");
}

/// Whoever joined on this link, whatever its lines claim.
const CUserInfo& UserOf(const ChatLink& link) {
    // A link that has not joined, or has left, has an empty player, which matches no account, so
    // its lines are refused here.
    return Required(Accounts::Find(link.player), ErrorNum::INVALID_USERIDX).user;
}

template <typename Line>
Line LineOf(const CUserInfo& author, const std::string& text) {
    Line line;
    line.UserInfo->oiUserIdx = author.oiUserIdx;
    line.UserInfo->strNickName = author.strNickName;
    line.UserInfo->bLeague = author.bLeague;
    line.dtTime = Clock::UtcNow();
    line.strMsg = text;
    return line;
}

/// Passes a line to every link that `hears` it. The first one that no other real player hears is
/// answered by a scripted player who `is_around`.
template <typename Line>
void Broadcast(ChatLink& author, const std::string& text, bool& greeted, const auto& hears,
               const auto& is_around) {
    const auto line = LineOf<Line>(UserOf(author), text);
    std::vector<ChatLink*> audience = LobbyLink::AllOf<ChatLink>();
    // The test for an empty player has to come before `hears`: the clan filter calls UserOf, which
    // would refuse the author's request because of someone else's unjoined link.
    std::erase_if(audience,
                  [&](ChatLink* link) { return link->player.IsEmpty() || !hears(*link); });
    for (ChatLink* link : audience) link->Push(line);

    // The author's own link is in the audience, so a size of 1 means that no other link heard the
    // line. The flag is touched only in that case, and is set even if no scripted player turns out
    // to be around.
    if (audience.size() > 1 || std::exchange(greeted, true)) return;
    for (const Account* other : Accounts::All()) {
        if (other->scripted && is_around(other->user))
            return author.Push(
                LineOf<Line>(other->user, "Hello, " + UserOf(author).strNickName + "!"));
    }
}

void OnJoin(ChatLink& link, const C_CHAT_PUB_CONNECT& request, CHAT_C_PUB_CONNECT& reply) {
    Require(Accounts::Find(request.oiUserIdx), ErrorNum::INVALID_USERIDX);
    // The channel is checked before anything is assigned, so a refused join leaves the link as it
    // was.
    reply.nChannel = link.channel = CheckedChannel(request.nChannel);
    link.player = request.oiUserIdx;
}

// The greeted flags stay, so joining again on this link does not bring a second greeting.
void OnLeave(ChatLink& link, const C_CHAT_PUB_DISCONNECT&, CHAT_C_PUB_DISCONNECT&) {
    link.player = {};
    link.channel = 0;
}

void OnChangeChannel(ChatLink& link, const C_CHAT_CHANGE_CHANNEL& request,
                     CHAT_C_CHANGE_CHANNEL& reply) {
    Require(!link.player.IsEmpty(), ErrorNum::INVALID_USERIDX);
    reply.nChannel = link.channel = CheckedChannel(request.nChannel);
}

void OnPublicLine(ChatLink& author, const C_CHAT_MESSAGE_SEND& sent) {
    Broadcast<CHAT_C_MESSAGE_SEND>(
        author, sent.strMsg, author.greeted,
        [&](const ChatLink& link) { return link.channel == author.channel; },
        [](const CUserInfo&) { return true; });
}

void OnClanLine(ChatLink& author, const C_CHAT_CLAN_MESSAGE_SEND& sent, CHAT_C_CLAN_MESSAGE_SEND&) {
    Require(IsInClan(UserOf(author)), ErrorNum::INVALID_CLANIDX);
    const auto is_clan_mate = [&](const CUserInfo& user) {
        return IsInClan(user) && user.ClanIdx == UserOf(author).ClanIdx;
    };
    // Channels play no part here, and the clan has its own flag, so a greeting in public does not
    // use up this one.
    Broadcast<CHAT_C_CLAN_MESSAGE_RECV>(
        author, sent.strMsg, author.greeted_in_clan,
        [&](const ChatLink& link) { return is_clan_mate(UserOf(link)); }, is_clan_mate);
}

// Clans are looked up in the accounts for each line, so there is nothing to update.
void OnClanUpdate(ChatLink&, const C_CHAT_CLAN_UPDATE&, CHAT_C_CLAN_UPDATE&) {}
// Registered although empty, since an event without a handler is refused and logged as an error.
void OnKeepAlive(ChatLink&, const C_CHAT_KEEP_ALIVE&) {}
void OnActivity(ChatLink&, const C_CHAT_CLIENT_ACTIVITY&) {}

const Handlers<ChatLink> kHandlers(OnJoin, OnLeave, OnChangeChannel, OnPublicLine, OnClanLine,
                                   OnClanUpdate, OnKeepAlive, OnActivity);

// The game server's share: it says where chat is.

void OnServerInfo(Account&, const C_G_CHAT_SERVER_INFO& request, G_C_CHAT_SERVER_INFO& reply) {
    // Not a refusal, whose reply would lack the last channel.
    if (!IsChannel(request.nChatChannel)) reply.sError = ErrorNum::NOT_EXIST_CHANNEL;
    reply.nMaxChannel = kLastChatChannel;
    reply.nChatChannel = request.nChatChannel;
    reply.strPubChatUrl = AddressOf(request.nChatChannel);
}

/// A player who comes back from a battle stays on the channel.
void AddChatAddress(Account& me, G_C_MAIN_ENTER& entry) {
    int channel = kFirstChatChannel;
    // Links come oldest first and the loop does not stop at a match, so the player's newest link
    // decides.
    for (const ChatLink* link : LobbyLink::AllOf<ChatLink>()) {
        if (link->player == me.Id()) channel = link->channel;
    }
    entry.ChatServerInfo->nChatChannel = channel;
    entry.ChatServerInfo->strPubChatUrl = AddressOf(channel);
}

const GameHandlers kGameHandlers(OnServerInfo);
const Listener kOnLobbyEntry(AddChatAddress);

}  // namespace

PacketPtr ChatLink::Answer(const std::string& event, const std::string& argument) {
    return Handlers<ChatLink>::Call(*this, event, argument);
}

void ChatLink::OnHeartbeat() { Send(CHAT_C_KEEP_ALIVE{}); }

}  // namespace sandbox
