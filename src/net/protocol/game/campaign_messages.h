// The game server's messages for stages, auto battles and star rewards.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Register a single-player battle of a chapter and stage in a `GAME_MODE`.
struct C_G_SINGLE_REG : Message<SUP::C_G, 301> {
    int nChapter = 0;
    int nStage = 0;
    uint8_t bGameMode = 0;

    NET_MESSAGE(C_G_SINGLE_REG, nChapter, nStage, bGameMode);
};

/// Registered (the handler acts on errors only).
struct G_C_SINGLE_REG : Message<SUP::G_C, 302> {
    int nChapter = 0;
    int nStage = 0;
    uint8_t bGameMode = 0;

    NET_MESSAGE(G_C_SINGLE_REG, nChapter, nStage, bGameMode);
};

/// Ask for the battle server of a single-player battle.
struct C_G_SINGLE_CONNECT_START : Message<SUP::C_G, 303> {
    NET_MESSAGE(C_G_SINGLE_CONNECT_START);
};

/// A single-player battle is ready: user id, game key, battle server address and port, game mode,
/// the opponent's profile picture and the game and log database indexes.
struct G_C_SINGLE_CONNECT_START : Message<SUP::G_C, 304> {
    ObjectId oiUserIdx;
    ObjectId nGameKey;
    std::string strPVPServerIP;
    int nPVPServerPort = 0;
    uint8_t bGameMode = 0;
    int nOtherProfileId = 0;
    int nGameDbIdx = 0;
    int nLogDbIdx = 0;

    NET_MESSAGE(G_C_SINGLE_CONNECT_START, oiUserIdx, nGameKey, strPVPServerIP, nPVPServerPort,
                bGameMode, nOtherProfileId, nGameDbIdx, nLogDbIdx);
};

/// Ask for the stage records.
struct C_G_CHAPTER_ENTER : Message<SUP::C_G, 305> {
    NET_MESSAGE(C_G_CHAPTER_ENTER);
};

/// Chapter and stage reached and the stage records.
struct G_C_CHAPTER_ENTER : Message<SUP::G_C, 306> {
    int nCurChapter = 0;
    int nCurStage = 0;
    List<CChapterInfo> listChapterInfo;

    NET_MESSAGE(G_C_CHAPTER_ENTER, nCurChapter, nCurStage, listChapterInfo);
};

/// Reserved: the client does not use it.
struct C_G_CHAPTER_SAVE : Message<SUP::C_G, 307> {
    int nChapter = 0;
    int nStage = 0;
    bool bStar1 = false;
    bool bStar2 = false;
    bool bStar3 = false;

    NET_MESSAGE(C_G_CHAPTER_SAVE, nChapter, nStage, bStar1, bStar2, bStar3);
};

/// Reserved: the client does not use it.
struct G_C_CHAPTER_SAVE : Message<SUP::G_C, 308> {
    int nChapter = 0;
    int nStage = 0;
    bool bStar1 = false;
    bool bStar2 = false;
    bool bStar3 = false;

    NET_MESSAGE(G_C_CHAPTER_SAVE, nChapter, nStage, bStar1, bStar2, bStar3);
};

/// Auto battles of a stage: the stage record's id, the number of runs and whether to ignore the
/// daily drop limit.
struct C_G_SINGLE_AUTO_REG : Message<SUP::C_G, 309> {
    ObjectId oiChapterIdx;
    int16_t sCount = 0;
    bool bIgnoreDayDropItem = false;

    NET_MESSAGE(C_G_SINGLE_AUTO_REG, oiChapterIdx, sCount, bIgnoreDayDropItem);
};

/// Auto-battle results: the stage record, drops taken today and the limit, gold, level, experience
/// and action points after all runs, the run count, and one result per run.
struct G_C_SINGLE_AUTO_REG : Message<SUP::G_C, 310> {
    ObjectId oiChapterIdx;
    uint8_t bDropDayCount = 0;
    uint8_t bMaxDropDayCount = 0;
    uint64_t ulGold = 0;
    int16_t sLevel = 0;
    int nExp = 0;
    int16_t sActionCount = 0;
    int16_t sCount = 0;
    bool bIgnoreDayDropItem = false;
    List<CAutoGame> listAutoGame;

    NET_MESSAGE(G_C_SINGLE_AUTO_REG, oiChapterIdx, bDropDayCount, bMaxDropDayCount, ulGold, sLevel,
                nExp, sActionCount, sCount, bIgnoreDayDropItem, listAutoGame);
};

/// Reset a stage's daily drop count for diamonds.
struct C_G_SINGLE_DROP_ENABLE_INIT : Message<SUP::C_G, 311> {
    ObjectId oiChapterIdx;
    NET_MESSAGE(C_G_SINGLE_DROP_ENABLE_INIT, oiChapterIdx);
};

/// The stage's new drop count, diamonds left and the next reset item.
struct G_C_SINGLE_DROP_ENABLE_INIT : Message<SUP::G_C, 312> {
    ObjectId oiChapterIdx;
    uint8_t bDropDayCount = 0;
    uint64_t ulDia = 0;
    int nRefNextAutoGameInitItem = 0;

    NET_MESSAGE(G_C_SINGLE_DROP_ENABLE_INIT, oiChapterIdx, bDropDayCount, ulDia,
                nRefNextAutoGameInitItem);
};

/// Ask which star rewards of a chapter are taken.
struct C_G_CHAPTER_REWARD_INFO : Message<SUP::C_G, 313> {
    int nRefChapterID = 0;
    NET_MESSAGE(C_G_CHAPTER_REWARD_INFO, nRefChapterID);
};

/// The chapter and the reference ids of the rewards taken.
struct G_C_CHAPTER_REWARD_INFO : Message<SUP::G_C, 314> {
    int nRefChapterID = 0;
    List<int> listRefRewardID;

    NET_MESSAGE(G_C_CHAPTER_REWARD_INFO, nRefChapterID, listRefRewardID);
};

/// Claim a chapter star reward.
struct C_G_CHAPTER_REWARD_START : Message<SUP::C_G, 315> {
    int nRefRewardID = 0;
    NET_MESSAGE(C_G_CHAPTER_REWARD_START, nRefRewardID);
};

/// The reward: its kind (`nGoodsType`) and the card, item or goods gained.
struct G_C_CHAPTER_REWARD_START : Message<SUP::G_C, 316> {
    int nRefRewardID = 0;
    int nGoodsType = 0;
    Shared<CInvenCardAddInfo> CardInfo = New<CInvenCardAddInfo>();
    Shared<CInvenItemInfo> ItemInfo = New<CInvenItemInfo>();
    Shared<CGoodsAddInfo> GoodsInfo = New<CGoodsAddInfo>();

    NET_MESSAGE(G_C_CHAPTER_REWARD_START, nRefRewardID, nGoodsType, CardInfo, ItemInfo, GoodsInfo);
};

}  // namespace Protocol::CGamePacket
