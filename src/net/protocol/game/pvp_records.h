// The game server's records: PVP, ranking and replay.
#pragma once

#include "core/clock.h"
#include "net/packet/record.h"
#include "net/protocol/game/player_records.h"

namespace Protocol::CGamePacket {

using namespace NetworkLib;

/// One row of a PVP ranking.
struct CRankInfo : CNetObjTypeBase {
    ObjectId oiUserIdx;
    std::string strNickName;
    std::string strClanName;
    int nClanMarkId = 0;
    int nProfileId = 0;
    int nPvpPoint = 0;
    /// Rank; recomputed by the game connection on receipt of `G_C_PVP_ENTER`.
    int nRank = 0;

    NET_RECORD(CRankInfo, oiUserIdx, strNickName, strClanName, nClanMarkId, nProfileId, nPvpPoint,
               nRank);
};

/// One PVP reward-cube slot.
struct CPvpRewardItem : CNetObjTypeBase {
    ObjectId rewardIdx;
    /// The cube's item reference id.
    int nItemID = 0;
    /// League the cube was won in.
    uint8_t League = 0;
    /// Time at which the cube can be opened.
    core::DateTime dtOpenTime;
    /// Opening time in seconds.
    int16_t sWaitTime = 0;
    /// The cube has been activated (its opening time runs).
    bool bActive = false;

    NET_RECORD(CPvpRewardItem, rewardIdx, nItemID, League, dtOpenTime, sWaitTime, bActive);
};

/// Another player's profile.
struct CPlayerInfo : CNetObjTypeBase {
    ObjectId UserIdx;
    int nProfileID = 0;
    std::string strNickName;
    ObjectId ClanIdx;
    std::string strClanName;
    int nClanMarkId = 0;
    /// A `USER_CLAN_STATE`.
    uint8_t bUserClanState = 0;
    uint8_t bLevel = 0;
    int nExp = 0;
    int nRank = 0;
    /// Current league (`LEAGUE_TYPE`).
    uint8_t bLeague = 0;
    uint8_t bTopLeague = 0;
    int nPvpPoint = 0;
    int nWinCount = 0;
    int nTopPvpPoint = 0;
    int16_t sMainDeck = 0;
    /// The cards of the active deck.
    List<CInvenCardInfo> listCardInfo;
    /// Already a friend of the asking player.
    bool bIsFriend = false;

    NET_RECORD(CPlayerInfo, UserIdx, nProfileID, strNickName, ClanIdx, strClanName, nClanMarkId,
               bUserClanState, bLevel, nExp, nRank, bLeague, bTopLeague, nPvpPoint, nWinCount,
               nTopPvpPoint, sMainDeck, listCardInfo, bIsFriend);
};

/// One player of a stored replay.
struct ReplayUserInfo : CNetObjTypeBase {
    ObjectId UserIdx;
    std::string strNickName;
    int nProfileID = 0;
    std::string strClanName;
    int16_t sClanMark = 0;
    int nPvpPoint = 0;

    NET_RECORD(ReplayUserInfo, UserIdx, strNickName, nProfileID, strClanName, sClanMark, nPvpPoint);
};

/// The summary of one stored replay; also the first header line of a replay file.
struct ReplayInfo : CNetObjTypeBase {
    /// The replay's id (its download name is these 24 hexadecimal digits).
    ObjectId ReplayIdx;
    /// When it was played.
    core::DateTime dtPlayTime = core::Clock::Now();
    int nViewCount = 0;
    /// Winning team: a `TEAM` (BLUE 0, RED 1, NONE 2).
    uint8_t bWinTeam = 2;
    /// The two sides, by team.
    Slots<ReplayUserInfo> arrUserInfo = {nullptr, nullptr};

    NET_RECORD(ReplayInfo, ReplayIdx, dtPlayTime, nViewCount, bWinTeam, arrUserInfo);
};

}  // namespace Protocol::CGamePacket
