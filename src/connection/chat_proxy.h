// Builds and sends every request to the chat server. The answers go to `NiStub_Chat2C`.
#pragma once

#include <string>

#include "net/packet/object_id.h"

namespace Protocol::CChatPacket {
// Declared only, since the methods take it by reference; a caller that builds one needs the
// message header.
struct CChatUserInfo;
}

class NiProxy_C2Chat {
public:
    using User = Protocol::CChatPacket::CChatUserInfo;

    // The channel asked for is not final: the handler of the reply caches the channel that the
    // server names.
    static void Request_C_CHAT_PUB_CONNECT(ObjectId user, ObjectId clan, int channel);
    static void Request_C_CHAT_PUB_DISCONNECT();
    static void Request_C_CHAT_KEEP_ALIVE();
    static void Request_C_CHAT_MESSAGE_SEND(const User& author, const std::string& text);
    static void Request_C_CHAT_CLAN_MESSAGE_SEND(const User& author, const std::string& text);
    static void Request_C_CHAT_CHANGE_CHANNEL(int channel);
    static void Request_C_CHAT_CLAN_UPDATE(ObjectId clan);
    // Pass the pause state itself; the inversion happens inside.
    static void Request_C_G_CLIENT_ACTIVITY(bool is_paused);
};
