/*
 * Handles the events of the chat connection and keeps the public and clan histories. `Init`
 * attaches the handlers. A message that can be shown is stored first, then passed to the chat
 * screen if one is active, and lights a badge if its tab is not in view. The channel lives in the
 * cached `ChatServerInfo`: replies update it, and `JoinChannel` reads it back after a
 * reconnection.
 */
#include "connection/chat_handlers.h"

#include "connection/chat_proxy.h"
#include "connection/network_manager.h"
#include "connection/socket_io_connection.h"
#include "core/log.h"
#include "handlers/game_handlers.h"
#include "handlers/reply.h"
#include "lobby/social/chat_screen.h"
#include "ui/notice_badge.h"

using namespace Protocol::CChatPacket;

namespace {

// `Line` is deduced from the deque, which lets callers pass a braced initialiser. Room is made
// before the push: with 100 lines held, the oldest goes and the size stays at 100.
template <typename Line>
void Remember(std::deque<Line>& history, Line line) {
    if (history.size() >= NiStub_Chat2C::kHistoryLength) history.pop_front();
    history.push_back(std::move(line));
}

void LightBadge(NUNotice::Type badge) {
    NUNotice::Set(badge, true);
    NUNotice::Refresh(badge);
}

void EnterChannel(int channel) {
    // Stores the new channel and compares the old one in a single step. With 3 cached, a reply of
    // 5 stores 5 and notes the change; a second reply of 5 adds no line. The screen is told both
    // times.
    if (std::exchange(NiStub_G2C::ChatServerInfo->nChatChannel, channel) != channel) {
        Remember(NiStub_Chat2C::NormalMsgList, {.channel = channel});
    }
    if (const auto screen = LH_Chat::IfActive()) screen->ChangeChannel(channel);
}

void Response_CHAT_C_PUB_CONNECT(CHAT_C_PUB_CONNECT& reply) {
    if (Succeeded(reply)) EnterChannel(reply.nChannel);
}

void Response_CHAT_C_CHANGE_CHANNEL(CHAT_C_CHANGE_CHANNEL& reply) {
    LogReply(reply);
    if (Succeeded(reply)) EnterChannel(reply.nChannel);
    // Outside the check, so that a refused change also ends the wait.
    HideWaitIndicator();
}

// The client leaves a chat server only to move to another, whose address is cached by then.
void Response_CHAT_C_PUB_DISCONNECT(CHAT_C_PUB_DISCONNECT& reply) {
    LogReply(reply);
    if (Succeeded(reply)) NiStub_Chat2C::MoveToCachedServer();
    HideWaitIndicator();
}

// Each successful keep-alive is answered with one request, so the server sets the pace. A failed
// one gets no answer.
void Response_CHAT_C_KEEP_ALIVE(CHAT_C_KEEP_ALIVE& reply) {
    if (Succeeded(reply)) NiProxy_C2Chat::Request_C_CHAT_KEEP_ALIVE();
}

/// A line without an author would break the chat screen each time that it shows the history.
bool IsShowable(const ChatLine& line) { return Succeeded(line) && line.UserInfo; }

void Response_CHAT_C_MESSAGE_SEND(const Shared<CHAT_C_MESSAGE_SEND>& line) {
    if (!IsShowable(*line)) return;
    Remember(NiStub_Chat2C::NormalMsgList, {.Msg = line});
    const auto screen = LH_Chat::IfActive();
    if (screen) screen->AddChat_Normal(*line);
    // The null test comes first and guards the call on `screen`.
    if (!screen || !screen->IsPublicTabShown()) LightBadge(NUNotice::Type::Chat);
}

void Response_CHAT_C_CLAN_MESSAGE_RECV(const Shared<CHAT_C_CLAN_MESSAGE_RECV>& line) {
    // Comes before the check, so that a line that is then dropped still ends the wait.
    HideWaitIndicator();
    if (!IsShowable(*line)) return;
    Remember(NiStub_Chat2C::ClanMsgList, line);
    const auto screen = LH_Chat::IfActive();
    if (screen) screen->AddChat_Clan(*line);
    if (!screen || !screen->IsClanTabShown()) LightBadge(NUNotice::Type::Chat_Clan);
}

// The line itself comes back as `CHAT_C_CLAN_MESSAGE_RECV`.
void Response_CHAT_C_CLAN_MESSAGE_SEND(CHAT_C_CLAN_MESSAGE_SEND&) {}

void Response_CHAT_C_CLAN_UPDATE(CHAT_C_CLAN_UPDATE& reply) { LogReply(reply); }

void OnConnect(const std::string&) {
    core::LogInfo("connect chat : {}", core::Clock::Now().ToString());
}

void OnReconnect(const std::string&) { NiStub_Chat2C::JoinChannel(); }

void OnReconnectAttempt(const std::string&) { core::LogInfo("reconnect_attempt chat : "); }

// Overrides these two options whatever the caller passes; the handlers above call `Succeeded` and
// `LogReply` themselves where they need them.
template <typename T>
void Listen(auto handler, ReplyOptions options = {}) {
    options.own_log = options.own_errors = true;
    ReplyRoute::To<T>(handler, options).AttachTo(*CiNetworkMgr::chatClient);
}

}  // namespace

// `chatClient` must be set by now. The handlers belong to that object, so a replacement needs
// another call.
void NiStub_Chat2C::Init() {
    CiNetworkMgr::chatClient->SetEventOn("connect", OnConnect);
    CiNetworkMgr::chatClient->SetEventOn("reconnect", OnReconnect);
    CiNetworkMgr::chatClient->SetEventOn("reconnect_attempt", OnReconnectAttempt);
    Listen<CHAT_C_PUB_CONNECT>(Response_CHAT_C_PUB_CONNECT);
    Listen<CHAT_C_PUB_DISCONNECT>(Response_CHAT_C_PUB_DISCONNECT, {.vital = true});
    Listen<CHAT_C_KEEP_ALIVE>(Response_CHAT_C_KEEP_ALIVE, {.pushed = true});
    Listen<CHAT_C_MESSAGE_SEND>(Response_CHAT_C_MESSAGE_SEND);
    Listen<CHAT_C_CHANGE_CHANNEL>(Response_CHAT_C_CHANGE_CHANNEL, {.vital = true});
    Listen<CHAT_C_CLAN_MESSAGE_SEND>(Response_CHAT_C_CLAN_MESSAGE_SEND);
    Listen<CHAT_C_CLAN_MESSAGE_RECV>(Response_CHAT_C_CLAN_MESSAGE_RECV);
    Listen<CHAT_C_CLAN_UPDATE>(Response_CHAT_C_CLAN_UPDATE);
}

// Both cached records are dereferenced unchecked, so they must be filled before this runs.
void NiStub_Chat2C::JoinChannel() {
    NiProxy_C2Chat::Request_C_CHAT_PUB_CONNECT(NiStub_G2C::UserInfo->oiUserIdx,
                                               NiStub_G2C::UserInfo->ClanIdx,
                                               NiStub_G2C::ChatServerInfo->nChatChannel);
}

void NiStub_Chat2C::MoveToCachedServer() {
    Remember(NormalMsgList, {.channel = NiStub_G2C::ChatServerInfo->nChatChannel});
    CiNetworkMgr::ChatLogin(NiStub_G2C::ChatServerInfo->strPubChatUrl);
}
