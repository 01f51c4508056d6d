// The game server's messages for clans.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/clan_records.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Open the clan screen.
struct C_G_CLAN_ENTER : Message<SUP::C_G, 1201> {
    NET_MESSAGE(C_G_CLAN_ENTER);
};

/// The player's clan state, recommended clans, the player's clan and its current mission.
struct G_C_CLAN_ENTER : Message<SUP::G_C, 1202> {
    uint8_t bUserClanState = 0;
    List<CClanSummary> listClanRecommend;
    Shared<CClanInfo> MyClanInfo;
    Shared<CClanMission> MissionInfo = New<CClanMission>();

    NET_MESSAGE(G_C_CLAN_ENTER, bUserClanState, listClanRecommend, MyClanInfo, MissionInfo);
};

/// Search a clan by name.
struct C_G_CLAN_SEARCH : Message<SUP::C_G, 1203> {
    std::string strClanName;
    NET_MESSAGE(C_G_CLAN_SEARCH, strClanName);
};

/// The clan found.
struct G_C_CLAN_SEARCH : Message<SUP::G_C, 1204> {
    Shared<CClanSummary> ClanSummaryInfo;
    NET_MESSAGE(G_C_CLAN_SEARCH, ClanSummaryInfo);
};

/// Ask for a clan's details.
struct C_G_CLAN_INFO : Message<SUP::C_G, 1205> {
    ObjectId ClanIdx;
    NET_MESSAGE(C_G_CLAN_INFO, ClanIdx);
};

/// The clan and its members.
struct G_C_CLAN_INFO : Message<SUP::G_C, 1206> {
    Shared<CClanInfo> ClanInfo;
    List<CClanMemberInfo> listMemberInfo;

    NET_MESSAGE(G_C_CLAN_INFO, ClanInfo, listMemberInfo);
};

/// Refresh the recommended clans.
struct C_G_CLAN_RECOMMEND : Message<SUP::C_G, 1207> {
    NET_MESSAGE(C_G_CLAN_RECOMMEND);
};

/// Recommended clans.
struct G_C_CLAN_RECOMMEND : Message<SUP::G_C, 1208> {
    List<CClanSummary> listClanRecommend;
    NET_MESSAGE(G_C_CLAN_RECOMMEND, listClanRecommend);
};

/// Apply to a clan.
struct C_G_CLAN_JOIN_REQ : Message<SUP::C_G, 1209> {
    ObjectId ClanIdx;
    NET_MESSAGE(C_G_CLAN_JOIN_REQ, ClanIdx);
};

/// The player's new clan state and the clan.
struct G_C_CLAN_JOIN_REQ : Message<SUP::G_C, 1210> {
    uint8_t bUserClanState = 0;
    Shared<CClanInfo> ClanInfo;

    NET_MESSAGE(G_C_CLAN_JOIN_REQ, bUserClanState, ClanInfo);
};

/// Withdraw an application.
struct C_G_CLAN_JOIN_CANCEL : Message<SUP::C_G, 1211> {
    NET_MESSAGE(C_G_CLAN_JOIN_CANCEL);
};

/// Withdrawn.
struct G_C_CLAN_JOIN_CANCEL : Message<SUP::G_C, 1212> {
    NET_MESSAGE(G_C_CLAN_JOIN_CANCEL);
};

/// Open the join requests.
struct C_G_CLAN_REQ_LIST : Message<SUP::C_G, 1213> {
    NET_MESSAGE(C_G_CLAN_REQ_LIST);
};

/// The players asking to join.
struct G_C_CLAN_REQ_LIST : Message<SUP::G_C, 1214> {
    List<CReqUser> listReqUser;
    NET_MESSAGE(G_C_CLAN_REQ_LIST, listReqUser);
};

/// Accept (`result` true) or reject a join request.
struct C_G_CLAN_REQ_RESULT : Message<SUP::C_G, 1215> {
    ObjectId UserIdx;
    bool result = false;

    NET_MESSAGE(C_G_CLAN_REQ_RESULT, UserIdx, result);
};

/// The requests left.
struct G_C_CLAN_REQ_RESULT : Message<SUP::G_C, 1216> {
    List<CReqUser> listReqUser;
    NET_MESSAGE(G_C_CLAN_REQ_RESULT, listReqUser);
};

/// Leave the clan.
struct C_G_CLAN_QUIT : Message<SUP::C_G, 1217> {
    NET_MESSAGE(C_G_CLAN_QUIT);
};

/// Left: the clan's name.
struct G_C_CLAN_QUIT : Message<SUP::G_C, 1218> {
    std::string strClanName;
    NET_MESSAGE(G_C_CLAN_QUIT, strClanName);
};

/// Open the member list.
struct C_G_CLAN_MEMBER_LIST : Message<SUP::C_G, 1219> {
    NET_MESSAGE(C_G_CLAN_MEMBER_LIST);
};

/// The members.
struct G_C_CLAN_MEMBER_LIST : Message<SUP::G_C, 1220> {
    List<CClanMemberInfo> listMemberInfo;
    NET_MESSAGE(G_C_CLAN_MEMBER_LIST, listMemberInfo);
};

/// Expel a member.
struct C_G_CLAN_KICK : Message<SUP::C_G, 1221> {
    ObjectId UserIdx;
    NET_MESSAGE(C_G_CLAN_KICK, UserIdx);
};

/// Expelled: the member's nickname and until when kicking is locked (`dtLimitKickTime`).
struct G_C_CLAN_KICK : Message<SUP::G_C, 1222> {
    std::string strNickName;
    core::DateTime dtLimitKickTime;

    NET_MESSAGE(G_C_CLAN_KICK, strNickName, dtLimitKickTime);
};

/// Hand the clan over to a member.
struct C_G_CLAN_DELEGATE : Message<SUP::C_G, 1223> {
    ObjectId UserIdx;
    NET_MESSAGE(C_G_CLAN_DELEGATE, UserIdx);
};

/// The player's new clan state and the new master.
struct G_C_CLAN_DELEGATE : Message<SUP::G_C, 1224> {
    uint8_t bUserClanState = 0;
    ObjectId MasterUserIdx;
    std::string strMasterNickName;

    NET_MESSAGE(G_C_CLAN_DELEGATE, bUserClanState, MasterUserIdx, strMasterNickName);
};

/// Check a clan name before creating.
struct C_G_CLAN_NAME_CHECK : Message<SUP::C_G, 1225> {
    std::string strClanName;
    NET_MESSAGE(C_G_CLAN_NAME_CHECK, strClanName);
};

/// The name is free.
struct G_C_CLAN_NAME_CHECK : Message<SUP::G_C, 1226> {
    std::string strClanName;
    NET_MESSAGE(G_C_CLAN_NAME_CHECK, strClanName);
};

/// Create a clan: name, mark, join condition (`CLAN_JOIN_COND`) and notice.
struct C_G_CLAN_CREATE : Message<SUP::C_G, 1227> {
    std::string strClanName;
    int nMarkId = 0;
    uint8_t bJoinCondition = 0;
    std::string strMsg;

    NET_MESSAGE(C_G_CLAN_CREATE, strClanName, nMarkId, bJoinCondition, strMsg);
};

/// The new clan, the player's clan state (default 3, MASTER) and the gold left.
struct G_C_CLAN_CREATE : Message<SUP::G_C, 1228> {
    Shared<CClanInfo> ClanInfo = New<CClanInfo>();
    uint8_t bUserClanState = 3;
    uint64_t ulGold = 0;

    NET_MESSAGE(G_C_CLAN_CREATE, ClanInfo, bUserClanState, ulGold);
};

/// Dissolve the clan.
struct C_G_CLAN_DELETE : Message<SUP::C_G, 1229> {
    NET_MESSAGE(C_G_CLAN_DELETE);
};

/// Dissolved: the clan's name.
struct G_C_CLAN_DELETE : Message<SUP::G_C, 1230> {
    std::string strClanName;
    NET_MESSAGE(G_C_CLAN_DELETE, strClanName);
};

/// Change the clan notice.
struct C_G_CLAN_MODI_MSG : Message<SUP::C_G, 1231> {
    std::string strMsg;
    NET_MESSAGE(C_G_CLAN_MODI_MSG, strMsg);
};

/// The new notice.
struct G_C_CLAN_MODI_MSG : Message<SUP::G_C, 1232> {
    std::string strMsg;
    NET_MESSAGE(G_C_CLAN_MODI_MSG, strMsg);
};

/// Change the join condition.
struct C_G_CLAN_MODI_JOIN_COND : Message<SUP::C_G, 1233> {
    uint8_t bJoinCondition = 0;
    NET_MESSAGE(C_G_CLAN_MODI_JOIN_COND, bJoinCondition);
};

/// The new join condition.
struct G_C_CLAN_MODI_JOIN_COND : Message<SUP::G_C, 1234> {
    uint8_t bJoinCondition = 0;
    NET_MESSAGE(G_C_CLAN_MODI_JOIN_COND, bJoinCondition);
};

/// Clan attendance.
struct C_G_CLAN_ATTENDANCE : Message<SUP::C_G, 1235> {
    NET_MESSAGE(C_G_CLAN_ATTENDANCE);
};

/// Clan points, clan level, clan experience and its maximum, and whether attendance is done.
struct G_C_CLAN_ATTENDANCE : Message<SUP::G_C, 1236> {
    int nClanPoint = 0;
    int nClanLv = 0;
    int nClanEx = 0;
    int nClanMaxEx = 0;
    bool bClanAttendance = false;

    NET_MESSAGE(G_C_CLAN_ATTENDANCE, nClanPoint, nClanLv, nClanEx, nClanMaxEx, bClanAttendance);
};

/// Open the clan ranking.
struct C_G_CLAN_RANK_LIST : Message<SUP::C_G, 1237> {
    NET_MESSAGE(C_G_CLAN_RANK_LIST);
};

/// The player's clan and the clan ranking.
struct G_C_CLAN_RANK_LIST : Message<SUP::G_C, 1238> {
    Shared<CClanSummary> MyClanSummary = New<CClanSummary>();
    List<CClanSummary> listClanRanking;

    NET_MESSAGE(G_C_CLAN_RANK_LIST, MyClanSummary, listClanRanking);
};

/// Promote (`bPromote` true, the default) or demote a member.
struct C_G_CLAN_APPOINT : Message<SUP::C_G, 1239> {
    ObjectId UserIdx;
    bool bPromote = true;

    NET_MESSAGE(C_G_CLAN_APPOINT, UserIdx, bPromote);
};

/// The member, its name and its clan state before and after.
struct G_C_CLAN_APPOINT : Message<SUP::G_C, 1240> {
    ObjectId UserIdx;
    std::string strUserName;
    uint8_t bPrevUserClanState = 0;
    uint8_t bCurUserClanState = 0;

    NET_MESSAGE(G_C_CLAN_APPOINT, UserIdx, strUserName, bPrevUserClanState, bCurUserClanState);
};

/// Open the clan history.
struct C_G_CLAN_HISTORY : Message<SUP::C_G, 1241> {
    NET_MESSAGE(C_G_CLAN_HISTORY);
};

/// The history lines.
struct G_C_CLAN_HISTORY : Message<SUP::G_C, 1242> {
    List<CClanHistoryNode> listHistory;
    NET_MESSAGE(G_C_CLAN_HISTORY, listHistory);
};

/// Claim the clan mission reward.
struct C_G_CLAN_MISSION_REWARD : Message<SUP::C_G, 1243> {
    NET_MESSAGE(C_G_CLAN_MISSION_REWARD);
};

/// The reward kind (1 card, 2 item, 3 goods), its item, cube cards, goods or card, and the new
/// mission state.
struct G_C_CLAN_MISSION_REWARD : Message<SUP::G_C, 1244> {
    int nRewardType = 0;
    int nItemID = 0;
    List<CInvenCardInfo> listCubeCard;
    Shared<CGoodsAddInfo> Goods = New<CGoodsAddInfo>();
    Shared<CInvenCardAddInfo> Card = New<CInvenCardAddInfo>();
    uint8_t bClanMissionState = 0;

    NET_MESSAGE(G_C_CLAN_MISSION_REWARD, nRewardType, nItemID, listCubeCard, Goods, Card,
                bClanMissionState);
};

}  // namespace Protocol::CGamePacket
