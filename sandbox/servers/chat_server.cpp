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

int CheckedChannel(int channel) {
    Require(channel >= kFirstChatChannel && channel <= kLastChatChannel,
            ErrorNum::NOT_EXIST_CHANNEL);
    return channel;
}

const CUserInfo& UserOf(const ChatLink& link) {
    return Required(Accounts::Find(link.player), ErrorNum::INVALID_USERIDX).user;
}

/// The author is whoever joined on this link, whatever the line claims.
template <typename Line>
Line LineOf(const ChatLink& author, const ChatLine& sent) {
    const CUserInfo& user = UserOf(author);
    Line line;
    line.UserInfo->oiUserIdx = user.oiUserIdx;
    line.UserInfo->strNickName = user.strNickName;
    line.UserInfo->bLeague = user.bLeague;
    line.dtTime = Clock::UtcNow();
    line.strMsg = sent.strMsg;
    return line;
}

void OnJoin(ChatLink& link, const C_CHAT_PUB_CONNECT& request, CHAT_C_PUB_CONNECT& reply) {
    Require(Accounts::Find(request.oiUserIdx), ErrorNum::INVALID_USERIDX);
    reply.nChannel = link.channel = CheckedChannel(request.nChannel);
    link.player = request.oiUserIdx;
}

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
    const auto line = LineOf<CHAT_C_MESSAGE_SEND>(author, sent);
    for (ChatLink* link : LobbyLink::AllOf<ChatLink>()) {
        if (link->channel == author.channel) link->Push(line);
    }
}

void OnClanLine(ChatLink& author, const C_CHAT_CLAN_MESSAGE_SEND& sent, CHAT_C_CLAN_MESSAGE_SEND&) {
    Require(IsInClan(UserOf(author)), ErrorNum::INVALID_CLANIDX);
    const auto line = LineOf<CHAT_C_CLAN_MESSAGE_RECV>(author, sent);
    for (ChatLink* link : LobbyLink::AllOf<ChatLink>()) {
        if (link->player.IsEmpty() || !IsInClan(UserOf(*link))) continue;
        if (UserOf(*link).ClanIdx == UserOf(author).ClanIdx) link->Push(line);
    }
}

// Clans are looked up in the accounts for each line, so there is nothing to update.
void OnClanUpdate(ChatLink&, const C_CHAT_CLAN_UPDATE&, CHAT_C_CLAN_UPDATE&) {}
void OnKeepAlive(ChatLink&, const C_CHAT_KEEP_ALIVE&) {}
void OnActivity(ChatLink&, const C_CHAT_CLIENT_ACTIVITY&) {}

const Handlers<ChatLink> kHandlers(OnJoin, OnLeave, OnChangeChannel, OnPublicLine, OnClanLine,
                                   OnClanUpdate, OnKeepAlive, OnActivity);

// The game server's share: it says where chat is.

void OnServerInfo(Account&, const C_G_CHAT_SERVER_INFO& request, G_C_CHAT_SERVER_INFO& reply) {
    reply.nChatChannel = CheckedChannel(request.nChatChannel);
    reply.strPubChatUrl = Addresses::Url(kChatPath);
    reply.nMaxChannel = kLastChatChannel;
}

void AddChatAddress(Account&, G_C_MAIN_ENTER& entry) {
    entry.ChatServerInfo->nChatChannel = kFirstChatChannel;
    entry.ChatServerInfo->strPubChatUrl = Addresses::Url(kChatPath);
}

const GameHandlers kGameHandlers(OnServerInfo);
const Listener kOnLobbyEntry(AddChatAddress);

}  // namespace

PacketPtr ChatLink::Answer(const std::string& event, const std::string& argument) {
    return Handlers<ChatLink>::Call(*this, event, argument);
}

void ChatLink::OnHeartbeat() { Send(CHAT_C_KEEP_ALIVE{}); }

}  // namespace sandbox
