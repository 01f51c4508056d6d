// The game server's messages for the challenge mode.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Open the challenge screen.
struct C_G_CHALLENGE_ENTER : Message<SUP::C_G, 1401> {
    NET_MESSAGE(C_G_CHALLENGE_ENTER);
};

/// The challenge in progress (`nProcRefID`) and the challenges on offer.
struct G_C_CHALLENGE_ENTER : Message<SUP::G_C, 1402> {
    int nProcRefID = 0;
    List<CChallengeMode> listChallenge;

    NET_MESSAGE(G_C_CHALLENGE_ENTER, nProcRefID, listChallenge);
};

/// Enter a challenge.
struct C_G_CHALLENGE_PROC : Message<SUP::C_G, 1403> {
    int nRefID = 0;
    NET_MESSAGE(C_G_CHALLENGE_PROC, nRefID);
};

/// The challenge.
struct G_C_CHALLENGE_PROC : Message<SUP::G_C, 1404> {
    int nRefID = 0;
    Shared<CGoodsAddInfo> Dia = New<CGoodsAddInfo>();
    int16_t sWinCount = 0;
    int16_t sLossCount = 0;
    uint8_t bLeague = 0;
    int16_t sProvideTime = -1;
    uint8_t bRewardProc = 0;

    NET_MESSAGE(G_C_CHALLENGE_PROC, nRefID, Dia, sWinCount, sLossCount, bLeague, sProvideTime,
                bRewardProc);
};

/// Claim the challenge reward.
struct C_G_CHALLENGE_REWARD : Message<SUP::C_G, 1405> {
    NET_MESSAGE(C_G_CHALLENGE_REWARD);
};

/// The challenge, the reward kind and the goods, card or cube cards gained.
struct G_C_CHALLENGE_REWARD : Message<SUP::G_C, 1406> {
    int nRefID = 0;
    int nRewardType = 0;
    Shared<CGoodsAddInfo> Goods = New<CGoodsAddInfo>();
    Shared<CInvenCardAddInfo> Card = New<CInvenCardAddInfo>();
    List<CInvenCardInfo> listCubeCard;

    NET_MESSAGE(G_C_CHALLENGE_REWARD, nRefID, nRewardType, Goods, Card, listCubeCard);
};

/// Enter challenge matchmaking.
struct C_G_CHALLENGE_MATCH_REG : Message<SUP::C_G, 1407> {
    NET_MESSAGE(C_G_CHALLENGE_MATCH_REG);
};

/// Registered.
struct G_C_CHALLENGE_MATCH_REG : Message<SUP::G_C, 1408> {
    NET_MESSAGE(G_C_CHALLENGE_MATCH_REG);
};

/// Leave challenge matchmaking.
struct C_G_CHALLENGE_MATCH_CANCEL : Message<SUP::C_G, 1409> {
    NET_MESSAGE(C_G_CHALLENGE_MATCH_CANCEL);
};

/// Left.
struct G_C_CHALLENGE_MATCH_CANCEL : Message<SUP::G_C, 1410> {
    NET_MESSAGE(G_C_CHALLENGE_MATCH_CANCEL);
};

/// Reserved: the client does not use it.
struct C_G_CHALLENGE_CONNECT_START : Message<SUP::C_G, 1411> {
    NET_MESSAGE(C_G_CHALLENGE_CONNECT_START);
};

/// A challenge match is ready.
struct G_C_CHALLENGE_CONNECT_START : Message<SUP::G_C, 1412> {
    ObjectId oiUserIdx;
    ObjectId oiOtherUserIdx;
    std::string strOtherNickName;
    std::string strOtherClanName;
    int nOtherClanMarkId = 0;
    std::string strPVPServerIP;
    int nPVPServerPort = 0;
    uint8_t bGameMode = 8;
    int nPvpValidKey = 0;
    ObjectId nGameKey;
    int nGameDbIdx = 0;
    int nLogDbIdx = 0;
    int nChallengeID = 0;

    NET_MESSAGE(G_C_CHALLENGE_CONNECT_START, oiUserIdx, oiOtherUserIdx, strOtherNickName,
                strOtherClanName, nOtherClanMarkId, strPVPServerIP, nPVPServerPort, bGameMode,
                nPvpValidKey, nGameKey, nGameDbIdx, nLogDbIdx, nChallengeID);
};

}  // namespace Protocol::CGamePacket
