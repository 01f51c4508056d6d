// The game server's messages for choosing a chat server.
#pragma once

#include "net/packet/packet_unit.h"

namespace Protocol::CGamePacket {

using namespace NetworkLib;

/// Ask for a chat channel.
struct C_G_CHAT_SERVER_INFO : Message<SUP::C_G, 1301> {
    int nChatChannel = 0;
    NET_MESSAGE(C_G_CHAT_SERVER_INFO, nChatChannel);
};

/// The channel, the chat server address and the number of channels.
struct G_C_CHAT_SERVER_INFO : Message<SUP::G_C, 1302> {
    int nChatChannel = 0;
    std::string strPubChatUrl;
    int nMaxChannel = 0;

    NET_MESSAGE(G_C_CHAT_SERVER_INFO, nChatChannel, strPubChatUrl, nMaxChannel);
};

/// Reserved: the client does not use it.
struct C_G_CHAT_CLAN_UPDATE_REQ : Message<SUP::C_G, 1303> {
    NET_MESSAGE(C_G_CHAT_CLAN_UPDATE_REQ);
};

/// The player's new clan; the client reports it to the chat server with `C_CHAT_CLAN_UPDATE`.
struct G_C_CHAT_CLAN_UPDATE_REQ : Message<SUP::G_C, 1304> {
    ObjectId NewClanIdx;
    NET_MESSAGE(G_C_CHAT_CLAN_UPDATE_REQ, NewClanIdx);
};

}  // namespace Protocol::CGamePacket
