// The messages for logging in to a battle server, reconnecting and keeping the link alive.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/battle/records.h"

namespace Protocol::CNetDefine {
NAMED_ENUM(CLIENT_PLATFORM, int, EDITOR, AOS, IOS, TOOL, MAX);
}

namespace Protocol::CPVPPacket {

/// Plain login with name, platform and version.
struct C_PVP_LOGIN : Message<SUP::C_PVP, 101> {
    PString strUserName;
    /// `Protocol::CCLIENT_PLATFORM` (EDITOR 0, AOS 1, IOS 2, TOOL 3, MAX 4).
    PByte bClientPlatform = 0;
    PLong lClientVersion = 0;

    NET_MESSAGE(C_PVP_LOGIN, strUserName, bClientPlatform, lClientVersion);
};

/// Plain login with name, platform and version.
struct PVP_C_LOGIN : Message<SUP::PVP_C, 102> {
    PObjectID lUserIdx;
    PUInteger unSessionKey = 0;

    NET_MESSAGE(PVP_C_LOGIN, lUserIdx, unSessionKey);
};

/// Login for a single-player battle; answer gives user id and session key.
struct C_PVP_LOGIN_SINGLE : Message<SUP::C_PVP, 103> {
    /// The user's id, from the game server's single-battle connect reply.
    PObjectID lUserIdx;
    /// The battle's game key, from the same reply.
    PObjectID nGameKey;
    /// `GAME_MODE`.
    PByte bGameMode = 0;
    /// Game database index given by the game server.
    PInteger nGameDbIdx = 0;
    /// Log database index given by the game server.
    PInteger nLogDbIdx = 0;

    NET_MESSAGE(C_PVP_LOGIN_SINGLE, lUserIdx, nGameKey, bGameMode, nGameDbIdx, nLogDbIdx);
};

/// Login for a single-player battle; answer gives user id and session key.
struct PVP_C_LOGIN_SINGLE : Message<SUP::PVP_C, 104> {
    PObjectID lUserIdx;
    PUInteger unSessionKey = 0;

    NET_MESSAGE(PVP_C_LOGIN_SINGLE, lUserIdx, unSessionKey);
};

/// Login for a PVP, friend or challenge battle; answer gives user id, session key, game mode.
struct C_PVP_LOGIN_PVP : Message<SUP::C_PVP, 105> {
    PObjectID lUserIdx;
    /// The opponent's user id.
    PObjectID lOtherUserIdx;
    /// The battle's game key.
    PObjectID nGameKey;
    /// `GAME_MODE`.
    PByte bGameMode = 0;
    /// The player's PVP rank.
    PInteger nPvpRank = 0;
    /// Match validation key given by the game server with the match.
    PInteger nPvpValidKey = 0;
    /// This is the PVP tutorial match.
    PBool bPvpTuto = false;
    PInteger nGameDbIdx = 0;
    PInteger nLogDbIdx = 0;
    /// The player's clan id.
    PObjectID lClanIdx;
    PString strClanName;
    PShort sClanMarkId = 0;
    /// The challenge's id (challenge mode).
    PInteger nChallengeID = 0;
    /// The opponent is played by the AI.
    PBool bPvpAi = false;
    /// Nickname shown for the AI opponent.
    PString strPvpAiNickName;
    /// PVP points shown for the AI opponent.
    PInteger nPvpAiPoint = 0;

    NET_MESSAGE(C_PVP_LOGIN_PVP, lUserIdx, lOtherUserIdx, nGameKey, bGameMode, nPvpRank,
                nPvpValidKey, bPvpTuto, nGameDbIdx, nLogDbIdx, lClanIdx, strClanName, sClanMarkId,
                nChallengeID, bPvpAi, strPvpAiNickName, nPvpAiPoint);
};

/// Login for a PVP, friend or challenge battle; answer gives user id, session key, game mode.
struct PVP_C_LOGIN_PVP : Message<SUP::PVP_C, 106> {
    PObjectID lUserIdx;
    PUInteger unSessionKey = 0;
    PByte bGameMode = 0;

    NET_MESSAGE(PVP_C_LOGIN_PVP, lUserIdx, unSessionKey, bGameMode);
};

/// Leave the battle server; answer confirms.
struct C_PVP_LOGOUT : Message<SUP::C_PVP, 107> {
    PByte bLogoutType = 0;
    NET_MESSAGE(C_PVP_LOGOUT, bLogoutType);
};

struct PVP_C_LOGOUT : Message<SUP::PVP_C, 108> {
    NET_MESSAGE(PVP_C_LOGOUT);
};

struct PVP_C_REQ_LOGOUT : Message<SUP::PVP_C, 109> {
    NET_MESSAGE(PVP_C_REQ_LOGOUT);
};

/// Resume a session after reconnecting; answer says how much the server received and whether the
/// match must be reset.
struct C_PVP_RECONNECT : Message<SUP::C_PVP, 110> {
    /// The user's id from the last login answer.
    PObjectID lUserIdx;
    /// The session key from the last login answer.
    PUInteger unSessionKey = 0;

    NET_MESSAGE(C_PVP_RECONNECT, lUserIdx, unSessionKey);
};

/// Resume a session after reconnecting; answer says how much the server received and whether the
/// match must be reset.
struct PVP_C_RECONNECT : Message<SUP::PVP_C, 111> {
    /// Session key (not read by the client).
    PUInteger unSessionKey = 0;
    /// How many of the client's messages the server received.
    PInteger nRecvPacketCount = 0;
    /// The client must ask for the full match state.
    PBool bMatchResetNeed = false;

    NET_MESSAGE(PVP_C_RECONNECT, unSessionKey, nRecvPacketCount, bMatchResetNeed);
};

/// Ask for a lost end or result message again.
struct C_PVP_REQ_LOSS_PACKET : Message<SUP::C_PVP, 112> {
    PInteger nPacketNum = 0;
    NET_MESSAGE(C_PVP_REQ_LOSS_PACKET, nPacketNum);
};

/// Ask for a lost end or result message again.
struct PVP_C_REQ_LOSS_PACKET : Message<SUP::PVP_C, 113> {
    PInteger nPacketNum = 0;
    NET_MESSAGE(PVP_C_REQ_LOSS_PACKET, nPacketNum);
};

/// Keep-alive: every 115 is answered with 114.
struct C_PVP_KEEP_ALIVE : Message<SUP::C_PVP, 114> {
    NET_MESSAGE(C_PVP_KEEP_ALIVE);
};

struct PVP_C_KEEP_ALIVE : Message<SUP::PVP_C, 115> {
    NET_MESSAGE(PVP_C_KEEP_ALIVE);
};

/// Ping echo; not used by the client.
struct C_PVP_PING_ECHO : Message<SUP::C_PVP, 116> {
    PFloat fPing = 0;
    NET_MESSAGE(C_PVP_PING_ECHO, fPing);
};

/// Ping echo; not used by the client.
struct PVP_C_PING_ECHO : Message<SUP::PVP_C, 117> {
    PFloat fPing = 0;
    NET_MESSAGE(PVP_C_PING_ECHO, fPing);
};

/// Test id; not used.
struct C_PVP_TEST1 : Message<SUP::C_PVP, 118> {
    NET_MESSAGE(C_PVP_TEST1);
};

struct PVP_C_TEST1 : Message<SUP::PVP_C, 119> {
    NET_MESSAGE(PVP_C_TEST1);
};

/// Test id; not used.
struct C_PVP_TEST2 : Message<SUP::C_PVP, 120> {
    NET_MESSAGE(C_PVP_TEST2);
};

struct PVP_C_TEST2 : Message<SUP::PVP_C, 121> {
    NET_MESSAGE(PVP_C_TEST2);
};

/// Test id; not used.
struct C_PVP_TEST3 : Message<SUP::C_PVP, 122> {
    NET_MESSAGE(C_PVP_TEST3);
};

struct PVP_C_TEST3 : Message<SUP::PVP_C, 123> {
    NET_MESSAGE(PVP_C_TEST3);
};

/// Test id; not used.
struct C_PVP_TEST4 : Message<SUP::C_PVP, 124> {
    NET_MESSAGE(C_PVP_TEST4);
};

struct PVP_C_TEST4 : Message<SUP::PVP_C, 125> {
    NET_MESSAGE(PVP_C_TEST4);
};

/// Test id; not used.
struct C_PVP_TEST5 : Message<SUP::C_PVP, 126> {
    NET_MESSAGE(C_PVP_TEST5);
};

struct PVP_C_TEST5 : Message<SUP::PVP_C, 127> {
    NET_MESSAGE(PVP_C_TEST5);
};

struct PVP_C_TEST_PING : Message<SUP::PVP_C, 128> {
    NET_MESSAGE(PVP_C_TEST_PING);
};

/// Test id; not used.
struct C_PVP_TEST_PING : Message<SUP::C_PVP, 129> {
    NET_MESSAGE(C_PVP_TEST_PING);
};

/// Monitor id; not used.
struct C_PVP_MONITOR : Message<SUP::C_PVP, 130> {
    NET_MESSAGE(C_PVP_MONITOR);
};

struct PVP_C_MONITOR : Message<SUP::PVP_C, 131> {
    NET_MESSAGE(PVP_C_MONITOR);
};

/// 133 is put into the receive queue by the client's own connection when the link drops; 132
/// unused.
struct C_PVP_DISCONNECT : Message<SUP::C_PVP, 132> {
    NET_MESSAGE(C_PVP_DISCONNECT);
};

struct PVP_C_DISCONNECT : Message<SUP::PVP_C, 133> {
    NET_MESSAGE(PVP_C_DISCONNECT);
};

/// The link has been silent too long. The client queues it for itself.
struct C_C_RECONNECT_POPUP : Message<SUP::C_C, 1001> {
    NET_MESSAGE(C_C_RECONNECT_POPUP);
};

}  // namespace Protocol::CPVPPacket
