// The game server's records: player, inventory and progress.
#pragma once

#include "net/packet/record.h"

namespace Protocol::CGamePacket {

using namespace NetworkLib;

/// Reference ids of the items that reset a daily limit.
struct CRestItem : CNetObjTypeBase {
    /// Item that resets the auto-battle count.
    int nRefAutoGameInitItem = 0;
    /// Item that resets the manufacture offer.
    int nRefManufactureInitItem = 0;
    /// Item that allows a nickname change.
    int nRefNickNameInitItem = 0;

    NET_RECORD(CRestItem, nRefAutoGameInitItem, nRefManufactureInitItem, nRefNickNameInitItem);
};

/// The player's own profile as the game server keeps it; the player cache holds the latest copy.
struct CUserInfo : CNetObjTypeBase {
    /// The player's user id.
    ObjectId oiUserIdx;
    std::string strNickName;
    uint64_t ulGold = 0;
    uint64_t ulDia = 0;
    int nPvpPoint = 0;
    /// Highest PVP points reached.
    int nTopPvpPoint = 0;
    int16_t sPvpWin = 0;
    int16_t sPvpLoss = 0;
    int16_t sPvpTie = 0;
    int16_t sLevel = 0;
    int nExp = 0;
    /// Chapter reached (reference id).
    int nCurChapter = 0;
    /// Stage reached (reference id).
    int nCurStage = 0;
    /// Index of the active deck (0 to 2).
    int16_t sMainDeck = 0;
    int nProfileID = 0;
    /// Reference ids of the reset items.
    Shared<CRestItem> ResetItem = New<CRestItem>();
    /// The player's place in a clan.
    uint8_t bUserClanState = 0;
    /// Clan id (empty without a clan).
    ObjectId ClanIdx;
    std::string strClanName;
    int nClanMarkId = 0;
    /// Current league: a `LEAGUE_TYPE`.
    uint8_t bLeague = 0;

    NET_RECORD(CUserInfo, oiUserIdx, strNickName, ulGold, ulDia, nPvpPoint, nTopPvpPoint, sPvpWin,
               sPvpLoss, sPvpTie, sLevel, nExp, nCurChapter, nCurStage, sMainDeck, nProfileID,
               ResetItem, bUserClanState, ClanIdx, strClanName, nClanMarkId, bLeague);
};

/// The chat server to use.
struct CCahtServerInfo : CNetObjTypeBase {
    int nChatChannel = 0;
    /// Address of the chat server.
    std::string strPubChatUrl;

    NET_RECORD(CCahtServerInfo, nChatChannel, strPubChatUrl);
};

/// One push-notification switch.
struct PushOption : CNetObjTypeBase {
    uint8_t bPushOptIndex = 0;
    bool bOptionOnOff = false;

    NET_RECORD(PushOption, bPushOptIndex, bOptionOnOff);
};

/// The state of one lobby badge.
struct CNewNotice : CNetObjTypeBase {
    /// Which badge: a `NEW_NOTICE` value.
    int16_t sNoticeIdx = -1;
    bool bNoticeOnOff = false;

    NET_RECORD(CNewNotice, sNoticeIdx, bNoticeOnOff);
};

/// The state of one tutorial step.
struct CTutoInfo : CNetObjTypeBase {
    /// A `TUTORIAL_INDEX`.
    int nTutoID = 0;
    bool bComplete = false;

    NET_RECORD(CTutoInfo, nTutoID, bComplete);
};

/// One owned card.
struct CInvenCardInfo : CNetObjTypeBase {
    ObjectId oiCardIdx;
    int nRefID = 0;
    /// One entry per deck (three decks).
    List<int16_t> sDeck = {0, 0, 0};
    uint8_t bEnhance = 0;
    /// Number of copies owned.
    int16_t sCount = 0;

    NET_RECORD(CInvenCardInfo, oiCardIdx, nRefID, sDeck, bEnhance, sCount);
};

/// A card gained, with how many copies were added.
struct CInvenCardAddInfo : CInvenCardInfo {
    int16_t sAddCount = 0;
    NET_RECORD(CInvenCardAddInfo, sAddCount, oiCardIdx, nRefID, sDeck, bEnhance, sCount);
};

/// One owned item stack.
struct CInvenItemInfo : CNetObjTypeBase {
    ObjectId oiItemIdx;
    int nRefID = 0;
    int nCount = 0;

    NET_RECORD(CInvenItemInfo, oiItemIdx, nRefID, nCount);
};

/// The player's record of one stage.
struct CChapterInfo : CNetObjTypeBase {
    /// Id of the record (sent back as the stage's id in auto-battle requests).
    ObjectId oiChapterIdx;
    int nChapter = 0;
    int nStage = 0;
    uint8_t bStarScore = 0;
    /// Auto-battle drops taken today.
    uint8_t bDropDayCount = 0;
    /// Daily limit of such drops.
    uint8_t bMaxDropDayCount = 0;

    NET_RECORD(CChapterInfo, oiChapterIdx, nChapter, nStage, bStarScore, bDropDayCount,
               bMaxDropDayCount);
};

/// The result of one auto-battle run.
struct CAutoGame : CNetObjTypeBase {
    /// Error number of this run (a `Protocol::ErrorNum`).
    int16_t sError = 0;
    /// The player's gold after the run.
    uint64_t ulGold = 0;
    /// Player level after the run.
    int16_t sLevel = 0;
    /// Experience after the run.
    int nExp = 0;
    List<CInvenCardInfo> listCardInfo;
    List<CInvenItemInfo> listInvenItem;

    NET_RECORD(CAutoGame, sError, ulGold, sLevel, nExp, listCardInfo, listInvenItem);
};

/// One card offered for enhancement.
struct CCardEnhanceInfo : CNetObjTypeBase {
    ObjectId oiCardIdx;
    int nRefID = 0;
    uint8_t bEnhance = 0;

    NET_RECORD(CCardEnhanceInfo, oiCardIdx, nRefID, bEnhance);
};

/// One material needed for an enhancement.
struct CEnhanceItem : CNetObjTypeBase {
    /// The owned item's id.
    ObjectId oiItemIdx;
    int nRefID = 0;
    int nCount = 0;
    int nNeedCount = 0;

    NET_RECORD(CEnhanceItem, oiItemIdx, nRefID, nCount, nNeedCount);
};

/// An amount of particles, the material of decomposition and manufacture.
struct CParticleInfo : CNetObjTypeBase {
    /// A `PARTICLE_GRADE` (LOWER 1, MIDDLE 2, UPPER 3).
    uint8_t bGrade = 1;
    int nCount = 0;

    NET_RECORD(CParticleInfo, bGrade, nCount);
};

/// One manufacture (lab) offer.
struct CManufactureInfo : CNetObjTypeBase {
    /// Manufacture row reference id.
    int m_nRefID = 0;
    bool m_bComplete = false;

    NET_RECORD(CManufactureInfo, m_nRefID, m_bComplete);
};

/// The state of one achievement or mission.
struct CAchieve : CNetObjTypeBase {
    /// The record's id (sent back to claim the reward).
    ObjectId AchieveIdx;
    int nAchieveRefID = 0;
    int nAchieveCmplCount = 0;
    bool bComplete = false;
    bool bReward = false;

    NET_RECORD(CAchieve, AchieveIdx, nAchieveRefID, nAchieveCmplCount, bComplete, bReward);
};

/// One challenge on offer.
struct CChallengeMode : CNetObjTypeBase {
    int nRefID = 0;
    int nCost = 0;

    NET_RECORD(CChallengeMode, nRefID, nCost);
};

}  // namespace Protocol::CGamePacket
