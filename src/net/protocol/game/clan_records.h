// The game server's records: clan.
#pragma once

#include "core/clock.h"
#include "net/packet/record.h"

namespace Protocol::CGamePacket {

using namespace NetworkLib;

/// One clan in a list (recommendation, search, ranking).
struct CClanSummary : CNetObjTypeBase {
    ObjectId ClanIdx;
    std::string strClanName;
    int nMarkId = 0;
    int nMemCnt = 0;
    /// A `CLAN_JOIN_COND`.
    uint8_t bJoinCondition = 0;
    int nClanPvpPoint = 0;
    int nRank = 0;

    NET_RECORD(CClanSummary, ClanIdx, strClanName, nMarkId, nMemCnt, bJoinCondition, nClanPvpPoint,
               nRank);
};

/// A clan's details.
struct CClanInfo : CNetObjTypeBase {
    ObjectId ClanIdx;
    std::string strClanName;
    int nMarkId = 0;
    int nMemCnt = 0;
    /// A `CLAN_JOIN_COND`.
    uint8_t bJoinCondition = 0;
    int nClanPvpPoint = 0;
    std::string strMsg;
    core::DateTime dtCreateTime = core::Clock::Now();

    NET_RECORD(CClanInfo, ClanIdx, strClanName, nMarkId, nMemCnt, bJoinCondition, nClanPvpPoint,
               strMsg, dtCreateTime);
};

/// One clan ranking row.
struct CClanRankInfo : CNetObjTypeBase {
    ObjectId ClanIdx;
    std::string strClanName;
    int nMarkId = 0;
    int nMemCnt = 0;
    /// A `CLAN_JOIN_COND`.
    uint8_t bJoinCondition = 0;
    int nClanPvpPoint = 0;
    int nRank = 0;

    NET_RECORD(CClanRankInfo, ClanIdx, strClanName, nMarkId, nMemCnt, bJoinCondition, nClanPvpPoint,
               nRank);
};

/// One clan member.
struct CClanMemberInfo : CNetObjTypeBase {
    ObjectId UserIdx;
    ObjectId ClanIdx;
    std::string strNickName;
    bool bConnect = false;
    core::DateTime dtDisConTime = core::Clock::Now();
    int nMemPvpPoint = 0;
    /// A `USER_CLAN_STATE`.
    uint8_t bUserClanState = 0;

    core::TimeSpan GetGapTime() const { return core::Clock::Now() - dtDisConTime; }

    NET_RECORD(CClanMemberInfo, UserIdx, ClanIdx, strNickName, bConnect, dtDisConTime, nMemPvpPoint,
               bUserClanState);
};

/// One player asking to join the clan.
struct CReqUser : CNetObjTypeBase {
    ObjectId UserIdx;
    std::string strNickName;
    bool bConnect = false;
    core::DateTime dtDisConTime = core::Clock::Now();

    core::TimeSpan GetGapTime() const { return core::Clock::Now() - dtDisConTime; }

    NET_RECORD(CReqUser, UserIdx, strNickName, bConnect, dtDisConTime);
};

/// One line of clan history.
struct CClanHistoryNode : CNetObjTypeBase {
    core::DateTime Time = core::Clock::Now();
    /// A `CLAN_HISTORY_TYPE`.
    uint8_t Type = 0;
    /// First name inserted into the history text of the type.
    std::string Name1;
    /// Second name inserted into it (types with two names).
    std::string Name2;

    NET_RECORD(CClanHistoryNode, Time, Type, Name1, Name2);
};

/// The clan's current mission.
struct CClanMission : CNetObjTypeBase {
    ObjectId ClanMissionIdx;
    /// End of the current mission.
    core::DateTime dtCurMissionCloseTIme;
    /// Start of the next mission.
    core::DateTime dtNextMissionOpenTIme;
    /// A `CLAN_MISSION_STATE` (NONE 0, NON_PART 1, PART 2, RECEIVE 3, DONE 4).
    uint8_t bClanMissionState = 0;
    int nRewardNum = 0;
    int nRewardMaxNum = 0;
    /// Kind of the current reward (1 card, 2 item, 3 goods).
    uint8_t bCurRewardType = 0;
    int nCurRewardRefID = 0;
    int nCurRewardCnt = 0;
    int nPoint = 0;
    int nMaxPoint = 0;
    /// Kind of the next reward.
    uint8_t bNextRewardType = 0;
    int nNextRewardRefID = 0;

    NET_RECORD(CClanMission, ClanMissionIdx, dtCurMissionCloseTIme, dtNextMissionOpenTIme,
               bClanMissionState, nRewardNum, nRewardMaxNum, bCurRewardType, nCurRewardRefID,
               nCurRewardCnt, nPoint, nMaxPoint, bNextRewardType, nNextRewardRefID);
};

}  // namespace Protocol::CGamePacket
