/*
 * Fills one chat packet for each call and passes it by reference to `CiNetworkMgr::SendChatReq`.
 * Public and clan messages share `SendLine`, which adds author, text and time.
 */
#include "connection/chat_proxy.h"

#include "connection/network_manager.h"
#include "net/protocol/chat_messages.h"

using namespace Protocol::CChatPacket;

namespace {

void Send(CPacketUnit& request) { CiNetworkMgr::SendChatReq(request); }
// Lets callers pass a temporary. Inside, `request` is a named lvalue, so the call picks the
// overload above and does not recurse.
void Send(CPacketUnit&& request) { Send(request); }

// Writes through `UserInfo`, so a line must come with that object already allocated. The time is
// the client's own clock, in UTC.
void SendLine(ChatLine&& line, const CChatUserInfo& author, const std::string& text) {
    *line.UserInfo = author;
    line.strMsg = text;
    line.dtTime = core::Clock::UtcNow();
    Send(line);
}

}  // namespace

void NiProxy_C2Chat::Request_C_CHAT_PUB_CONNECT(ObjectId user, ObjectId clan, int channel) {
    C_CHAT_PUB_CONNECT request;
    request.oiUserIdx = user;
    request.ClanIdx = clan;
    request.nChannel = channel;
    Send(request);
}

void NiProxy_C2Chat::Request_C_CHAT_PUB_DISCONNECT() { Send(C_CHAT_PUB_DISCONNECT()); }

void NiProxy_C2Chat::Request_C_CHAT_KEEP_ALIVE() { Send(C_CHAT_KEEP_ALIVE()); }

void NiProxy_C2Chat::Request_C_CHAT_MESSAGE_SEND(const User& author, const std::string& text) {
    SendLine(C_CHAT_MESSAGE_SEND(), author, text);
}

void NiProxy_C2Chat::Request_C_CHAT_CLAN_MESSAGE_SEND(const User& author, const std::string& text) {
    SendLine(C_CHAT_CLAN_MESSAGE_SEND(), author, text);
}

void NiProxy_C2Chat::Request_C_CHAT_CHANGE_CHANNEL(int channel) {
    C_CHAT_CHANGE_CHANNEL request;
    request.nChannel = channel;
    Send(request);
}

void NiProxy_C2Chat::Request_C_CHAT_CLAN_UPDATE(ObjectId clan) {
    C_CHAT_CLAN_UPDATE request;
    request.ClanIdx = clan;
    Send(request);
}

void NiProxy_C2Chat::Request_C_G_CLIENT_ACTIVITY(bool is_paused) {
    C_CHAT_CLIENT_ACTIVITY request;
    // The flag is inverted: a pause of true is sent as `bOn` false.
    request.bOn = !is_paused;
    Send(request);
}
