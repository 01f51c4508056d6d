// The game server's messages for the PVP hub, matchmaking and reward cubes.
#pragma once

#include "core/clock.h"
#include "net/define/constants.h"
#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/pvp_records.h"

namespace Protocol::CGamePacket {

/// Open the PVP hub; `dPing` as in `C_G_PING_ECHO`.
struct C_G_PVP_ENTER : Message<SUP::C_G, 201> {
    double dPing = 0;

    void SetPing(float fPing) { dPing = fPing; }

    NET_MESSAGE(C_G_PVP_ENTER, dPing);
};

/// The PVP hub.
struct G_C_PVP_ENTER : Message<SUP::G_C, 202> {
    double dPing = 0;
    bool bSeasonOff = false;
    int nSeasonNum = 0;
    core::DateTime dtInitRemain = core::Clock::Now();
    Shared<CRankInfo> MyRankInfo = New<CRankInfo>();
    List<CRankInfo> listRankInfo;
    int16_t sMaxRewardSlot = NetDefine::PVP_REWARD::SLOT_COUNT;
    List<CPvpRewardItem> listRewardItem;

    float GetPing() const { return static_cast<float>(dPing); }

    NET_MESSAGE(G_C_PVP_ENTER, dPing, bSeasonOff, nSeasonNum, dtInitRemain, MyRankInfo,
                listRankInfo, sMaxRewardSlot, listRewardItem);
};

/// Enter normal PVP matchmaking.
struct C_G_PVP_MATCH_REG : Message<SUP::C_G, 203> {
    NET_MESSAGE(C_G_PVP_MATCH_REG);
};

/// Registered; the matching screen opens.
struct G_C_PVP_MATCH_REG : Message<SUP::G_C, 204> {
    NET_MESSAGE(G_C_PVP_MATCH_REG);
};

/// Reserved: the client does not use it.
struct C_G_PVP_CONNECT_START : Message<SUP::C_G, 205> {
    NET_MESSAGE(C_G_PVP_CONNECT_START);
};

/// A PVP match is ready.
struct G_C_PVP_CONNECT_START : Message<SUP::G_C, 206> {
    ObjectId oiUserIdx;
    ObjectId oiOtherUserIdx;
    ObjectId oiClanIdx;
    std::string strClanName;
    int nClanMarkId = 0;
    int nPvpRank = 0;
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
    int nPvpValidKey = 0;
    ObjectId nGameKey;
    std::string strPVPServerIP;
    int nPVPServerPort = 0;
    uint8_t bGameMode = 0;
    bool bPvpTuto = false;
    int nGameDbIdx = 0;
    int nLogDbIdx = 0;
    bool bPvpAI = false;

    NET_MESSAGE(G_C_PVP_CONNECT_START, oiUserIdx, oiOtherUserIdx, oiClanIdx, strClanName,
                nClanMarkId, nPvpRank, strOtherNickName, nOtherProfileId, strOtherClanName,
                nOtherClanMarkId, sOtherLevel, nOtherPvpPoint, sOtherPvpWin, sOtherPvpLoss,
                sOtherPvpTie, nOtherPvpRank, dOtherPvpRankPer, nPvpValidKey, nGameKey,
                strPVPServerIP, nPVPServerPort, bGameMode, bPvpTuto, nGameDbIdx, nLogDbIdx, bPvpAI);
};

/// Leave PVP matchmaking.
struct C_G_PVP_MATCH_CANCEL : Message<SUP::C_G, 207> {
    NET_MESSAGE(C_G_PVP_MATCH_CANCEL);
};

/// Reserved: the client does not use it.
struct G_C_PVP_MATCH_CANCEL : Message<SUP::G_C, 208> {
    NET_MESSAGE(G_C_PVP_MATCH_CANCEL);
};

/// Reserved: the client does not use it.
struct C_G_PVP_NORMAL_ENTER : Message<SUP::C_G, 209> {
    NET_MESSAGE(C_G_PVP_NORMAL_ENTER);
};

/// Reserved: the client does not use it.
struct G_C_PVP_NORMAL_ENTER : Message<SUP::G_C, 210> {
    int nPvpPoint = 0;
    int16_t sWinPoint = 0;

    NET_MESSAGE(G_C_PVP_NORMAL_ENTER, nPvpPoint, sWinPoint);
};

/// Reserved: the client does not use it.
struct C_G_PVP_RANK_ENTER : Message<SUP::C_G, 211> {
    NET_MESSAGE(C_G_PVP_RANK_ENTER);
};

/// Reserved: the client does not use it.
struct G_C_PVP_RANK_ENTER : Message<SUP::G_C, 212> {
    NET_MESSAGE(G_C_PVP_RANK_ENTER);
};

/// Reserved: the client does not use it.
struct C_G_PVP_REVIEW_ENTER : Message<SUP::C_G, 213> {
    NET_MESSAGE(C_G_PVP_REVIEW_ENTER);
};

/// Reserved: the client does not use it.
struct G_C_PVP_REVIEW_ENTER : Message<SUP::G_C, 214> {
    NET_MESSAGE(G_C_PVP_REVIEW_ENTER);
};

/// Buy PVP action points for diamonds.
struct C_G_PVP_ACTION_POINT_BUY : Message<SUP::C_G, 215> {
    NET_MESSAGE(C_G_PVP_ACTION_POINT_BUY);
};

/// The new PVP action points, diamonds left and the next reset item.
struct G_C_PVP_ACTION_POINT_BUY : Message<SUP::G_C, 216> {
    int16_t sActionPvp = 0;
    uint64_t ulDia = 0;
    int nActionPvpInitItem = 0;

    NET_MESSAGE(G_C_PVP_ACTION_POINT_BUY, sActionPvp, ulDia, nActionPvpInitItem);
};

/// Start the opening time of a reward cube.
struct C_G_PVP_ACTIVATE_REWARD : Message<SUP::C_G, 217> {
    ObjectId rewardIdx;
    NET_MESSAGE(C_G_PVP_ACTIVATE_REWARD, rewardIdx);
};

/// The cube list after activation.
struct G_C_PVP_ACTIVATE_REWARD : Message<SUP::G_C, 218> {
    ObjectId rewardIdx;
    List<CPvpRewardItem> listRewardItem;

    NET_MESSAGE(G_C_PVP_ACTIVATE_REWARD, rewardIdx, listRewardItem);
};

/// Open a reward cube, paying diamonds to skip the wait when `bPayDia`.
struct C_G_PVP_REWARD : Message<SUP::C_G, 219> {
    ObjectId rewardIdx;
    bool bPayDia = false;

    NET_MESSAGE(C_G_PVP_REWARD, rewardIdx, bPayDia);
};

/// The cube opened: cards gained, the cube list, whether diamonds were paid and diamonds left; the
/// tutorials also build it in memory.
struct G_C_PVP_REWARD : Message<SUP::G_C, 220> {
    ObjectId rewardIdx;
    List<CInvenCardInfo> listCardInfo;
    List<CPvpRewardItem> listRewardItem;
    bool bPayDia = false;
    uint64_t ulDia = 0;

    NET_MESSAGE(G_C_PVP_REWARD, rewardIdx, listCardInfo, listRewardItem, bPayDia, ulDia);
};

/// Claim the season reward.
struct C_G_PVP_SEASON_REWARD : Message<SUP::C_G, 221> {
    NET_MESSAGE(C_G_PVP_SEASON_REWARD);
};

/// Season reward answer.
struct G_C_PVP_SEASON_REWARD : Message<SUP::G_C, 222> {
    NET_MESSAGE(G_C_PVP_SEASON_REWARD);
};

}  // namespace Protocol::CGamePacket
