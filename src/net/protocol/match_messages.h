// The messages between a game server and the match server. The client sends and receives none.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/match_records.h"

namespace Protocol::CMatchPacket {

/// A game server connects to the match server.
struct G_M_CONNECT : Message<SUP::G_M, 101> {
    NET_MESSAGE(G_M_CONNECT);
};

/// Connected.
struct M_G_CONNECT : Message<SUP::M_G, 102> {
    NET_MESSAGE(M_G_CONNECT);
};

/// Register a single-player battle for a user with a deck number.
struct G_M_SINGLE_REG : Message<SUP::G_M, 103> {
    ObjectId oiUserIdx;
    int16_t sDeckNum = 0;

    NET_MESSAGE(G_M_SINGLE_REG, oiUserIdx, sDeckNum);
};

/// The battle server chosen for it: its id, address and port.
struct M_G_SINGLE_REG : Message<SUP::M_G, 104> {
    ObjectId oiUserIdx;
    ObjectId oiSvrIdx;
    std::string strPVPServerIP;
    int nPVPServerPort = 0;
    int16_t sDeckNum = 0;

    NET_MESSAGE(M_G_SINGLE_REG, oiUserIdx, oiSvrIdx, strPVPServerIP, nPVPServerPort, sDeckNum);
};

/// Register a player for PVP matchmaking with the data the opponent will see.
struct G_M_PVP_MATCH_REG : Message<SUP::G_M, 105> {
    ObjectId oiUserIdx;
    std::string strNickName;
    int nProfileId = 0;
    ObjectId ClanIdx;
    std::string strClanName;
    int nClanMarkId = 0;
    int16_t sLevel = 0;
    int nPvpPoint = 0;
    int16_t sPvpWin = 0;
    int16_t sPvpLoss = 0;
    int16_t sPvpTie = 0;
    int nPvpRank = 0;

    NET_MESSAGE(G_M_PVP_MATCH_REG, oiUserIdx, strNickName, nProfileId, ClanIdx, strClanName,
                nClanMarkId, sLevel, nPvpPoint, sPvpWin, sPvpLoss, sPvpTie, nPvpRank);
};

/// Registration result.
struct M_G_PVP_MATCH_REG : Message<SUP::M_G, 106> {
    ObjectId oiUserIdx;
    int16_t sMatchRet = 0;

    NET_MESSAGE(M_G_PVP_MATCH_REG, oiUserIdx, sMatchRet);
};

struct G_M_PVP_MATCH_START : Message<SUP::G_M, 107> {
    NET_MESSAGE(G_M_PVP_MATCH_START);
};

/// A match was found: the opponent's data (rank percentile `dOtherPvpRankPer`), the game key, the
/// battle server's id, address and port, and whether the opponent is the AI.
struct M_G_PVP_MATCH_START : Message<SUP::M_G, 108> {
    ObjectId oiUserIdx;
    ObjectId oiOtherUserIdx;
    std::string strOtherNickName;
    int nOtherProfileId = 0;
    std::string strOtherClanName;
    int nOtherClanMarkId = 0;
    int16_t sOtherLevel = 0;
    int nOtherPvpPoint = 0;
    int16_t sOtherPvpWin = 0;
    int16_t sOtherPvpLoss = 0;
    int16_t sOtherPvpTie = 0;
    int nOtherPvpRank = 0;
    double dOtherPvpRankPer = 0;
    int nGameKey = 0;
    ObjectId oiInGameSvrIdx;
    std::string strPvpIP;
    int nPort = 0;
    bool bAI = false;

    NET_MESSAGE(M_G_PVP_MATCH_START, oiUserIdx, oiOtherUserIdx, strOtherNickName, nOtherProfileId,
                strOtherClanName, nOtherClanMarkId, sOtherLevel, nOtherPvpPoint, sOtherPvpWin,
                sOtherPvpLoss, sOtherPvpTie, nOtherPvpRank, dOtherPvpRankPer, nGameKey,
                oiInGameSvrIdx, strPvpIP, nPort, bAI);
};

/// Withdraw a PVP registration.
struct G_M_PVP_MATCH_CANCEL : Message<SUP::G_M, 109> {
    ObjectId oiUserIdx;
    NET_MESSAGE(G_M_PVP_MATCH_CANCEL, oiUserIdx);
};

/// Withdrawn.
struct M_G_PVP_MATCH_CANCEL : Message<SUP::M_G, 110> {
    ObjectId oiUserIdx;
    NET_MESSAGE(M_G_PVP_MATCH_CANCEL, oiUserIdx);
};

/// A friend-match invitation.
struct G_M_FRIEND_MATCH_REQ : Message<SUP::G_M, 111> {
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();
    NET_MESSAGE(G_M_FRIEND_MATCH_REQ, FrMatch);
};

/// The invitation passed on.
struct M_G_FRIEND_MATCH_REQ : Message<SUP::M_G, 112> {
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();
    NET_MESSAGE(M_G_FRIEND_MATCH_REQ, FrMatch);
};

/// The invited player's answer with the battle server to use.
struct G_M_FRIEND_MATCH_RES : Message<SUP::G_M, 113> {
    uint8_t bPermission = 0;
    int16_t sInGameId = 0;
    int nGameKey = 0;
    std::string strInGameIP;
    int nInGamePort = 0;
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();

    NET_MESSAGE(G_M_FRIEND_MATCH_RES, bPermission, sInGameId, nGameKey, strInGameIP, nInGamePort,
                FrMatch);
};

/// The answer passed on.
struct M_G_FRIEND_MATCH_RES : Message<SUP::M_G, 114> {
    uint8_t bPermission = 0;
    int16_t sInGameId = 0;
    int nGameKey = 0;
    std::string strInGameIP;
    int nInGamePort = 0;
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();

    NET_MESSAGE(M_G_FRIEND_MATCH_RES, bPermission, sInGameId, nGameKey, strInGameIP, nInGamePort,
                FrMatch);
};

/// A friend match cancelled.
struct G_M_FRIEND_MATCH_CANCEL : Message<SUP::G_M, 115> {
    bool bCancel = false;
    int16_t sInGameId = 0;
    int nGameKey = 0;
    std::string strInGameIP;
    int nInGamePort = 0;
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();

    NET_MESSAGE(G_M_FRIEND_MATCH_CANCEL, bCancel, sInGameId, nGameKey, strInGameIP, nInGamePort,
                FrMatch);
};

/// The cancellation passed on.
struct M_G_FRIEND_MATCH_CANCEL : Message<SUP::M_G, 116> {
    bool bCancel = false;
    int16_t sInGameId = 0;
    int nGameKey = 0;
    std::string strInGameIP;
    int nInGamePort = 0;
    Shared<CFriendMatch> FrMatch = New<CFriendMatch>();

    NET_MESSAGE(M_G_FRIEND_MATCH_CANCEL, bCancel, sInGameId, nGameKey, strInGameIP, nInGamePort,
                FrMatch);
};

/// A user logged in on a game server.
struct G_M_OVERLAP_USER : Message<SUP::G_M, 117> {
    int16_t sSvrId = 0;
    ObjectId UserIdx;

    NET_MESSAGE(G_M_OVERLAP_USER, sSvrId, UserIdx);
};

/// The same user is on another game server.
struct M_G_OVERLAP_USER : Message<SUP::M_G, 118> {
    int16_t sSvrId = 0;
    ObjectId UserIdx;

    NET_MESSAGE(M_G_OVERLAP_USER, sSvrId, UserIdx);
};

}  // namespace Protocol::CMatchPacket
