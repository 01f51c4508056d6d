// The chat server's messages, for public channels and clans.
#pragma once

#include "core/clock.h"
#include "net/packet/packet_unit.h"

namespace Protocol::CChatPacket {

using namespace NetworkLib;

/// The author of a chat line.
struct CChatUserInfo : CNetObjTypeBase {
    /// The author's user id.
    ObjectId oiUserIdx;
    std::string strNickName;
    /// The author's PVP league grade.
    uint8_t bLeague = 0;

    NET_RECORD(CChatUserInfo, oiUserIdx, strNickName, bLeague);
};

/// What the messages that carry a line have in common.
struct ChatLine : CPacketUnit {
    using CPacketUnit::CPacketUnit;

    Shared<CChatUserInfo> UserInfo = New<CChatUserInfo>();
    /// Universal time, although its text does not say so.
    core::DateTime dtTime;
    std::string strMsg;

    core::TimeSpan GetGapTime() const { return core::Clock::UtcNow() - dtTime; }
};

/// Join the chat server: the player's user id, clan id (empty without a clan) and wanted public
/// channel.
struct C_CHAT_PUB_CONNECT : Message<SUP::C_CHAT, 101> {
    ObjectId oiUserIdx;
    ObjectId ClanIdx;
    int nChannel = 0;

    NET_MESSAGE(C_CHAT_PUB_CONNECT, oiUserIdx, ClanIdx, nChannel);
};

/// Joined; the channel given by the server. When it differs from the channel in the player cache,
/// the client records a channel-change line in its public chat history.
struct CHAT_C_PUB_CONNECT : Message<SUP::CHAT_C, 102> {
    int nChannel = 0;
    NET_MESSAGE(CHAT_C_PUB_CONNECT, nChannel);
};

/// Leave the chat server (sent when the game server reports a different chat server address).
struct C_CHAT_PUB_DISCONNECT : Message<SUP::C_CHAT, 103> {
    NET_MESSAGE(C_CHAT_PUB_DISCONNECT);
};

/// Left; on success the client closes its chat connection.
struct CHAT_C_PUB_DISCONNECT : Message<SUP::CHAT_C, 104> {
    NET_MESSAGE(CHAT_C_PUB_DISCONNECT);
};

/// Keep-alive answer.
struct C_CHAT_KEEP_ALIVE : Message<SUP::C_CHAT, 105> {
    NET_MESSAGE(C_CHAT_KEEP_ALIVE);
};

/// Keep-alive from the server; every one without an error is answered with `C_CHAT_KEEP_ALIVE`.
struct CHAT_C_KEEP_ALIVE : Message<SUP::CHAT_C, 106> {
    NET_MESSAGE(CHAT_C_KEEP_ALIVE);
};

/// A public chat line: the author, the sending time (the sender sets the current UTC time) and the
/// text.
struct C_CHAT_MESSAGE_SEND : Message<SUP::C_CHAT, 107, ChatLine> {
    NET_MESSAGE(C_CHAT_MESSAGE_SEND, UserInfo, dtTime, strMsg);
};

/// A public chat line delivered by the server; the client adds nothing to its history when it
/// sends, so its own lines appear only this way.
struct CHAT_C_MESSAGE_SEND : Message<SUP::CHAT_C, 108, ChatLine> {
    NET_MESSAGE(CHAT_C_MESSAGE_SEND, UserInfo, dtTime, strMsg);
};

/// Move to another public channel (sent when the game server reports the same chat server address
/// with a channel).
struct C_CHAT_CHANGE_CHANNEL : Message<SUP::C_CHAT, 109> {
    int nChannel = 0;
    NET_MESSAGE(C_CHAT_CHANGE_CHANNEL, nChannel);
};

/// Moved; handled like 102.
struct CHAT_C_CHANGE_CHANNEL : Message<SUP::CHAT_C, 110> {
    int nChannel = 0;
    NET_MESSAGE(CHAT_C_CHANGE_CHANNEL, nChannel);
};

/// A clan chat line.
struct C_CHAT_CLAN_MESSAGE_SEND : Message<SUP::C_CHAT, 111, ChatLine> {
    NET_MESSAGE(C_CHAT_CLAN_MESSAGE_SEND, UserInfo, dtTime, strMsg);
};

/// The server's acknowledgement; read and ignored.
struct CHAT_C_CLAN_MESSAGE_SEND : Message<SUP::CHAT_C, 112> {
    NET_MESSAGE(CHAT_C_CLAN_MESSAGE_SEND);
};

/// A clan chat line delivered by the server; appended to the clan history (at most 100 kept) and
/// shown, or a clan-chat badge is raised.
struct CHAT_C_CLAN_MESSAGE_RECV : Message<SUP::CHAT_C, 113, ChatLine> {
    NET_MESSAGE(CHAT_C_CLAN_MESSAGE_RECV, UserInfo, dtTime, strMsg);
};

/// The player's clan changed (sent after the game server's clan-update reply).
struct C_CHAT_CLAN_UPDATE : Message<SUP::C_CHAT, 114> {
    ObjectId ClanIdx;
    NET_MESSAGE(C_CHAT_CLAN_UPDATE, ClanIdx);
};

/// Acknowledgement; its error number is logged.
struct CHAT_C_CLAN_UPDATE : Message<SUP::CHAT_C, 115> {
    NET_MESSAGE(CHAT_C_CLAN_UPDATE);
};

/// The application went to the background (false) or came back (true); sent only while a chat
/// connection exists.
struct C_CHAT_CLIENT_ACTIVITY : Message<SUP::C_CHAT, 116> {
    bool bOn = false;
    NET_MESSAGE(C_CHAT_CLIENT_ACTIVITY, bOn);
};

/// Reserved: the client does not use it.
struct CHAT_C_CLIENT_ACTIVITY : Message<SUP::CHAT_C, 117> {
    bool bOn = false;
    NET_MESSAGE(CHAT_C_CLIENT_ACTIVITY, bOn);
};

}  // namespace Protocol::CChatPacket
