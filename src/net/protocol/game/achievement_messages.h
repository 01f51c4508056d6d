// The game server's messages for achievements and missions.
#pragma once

#include "net/packet/packet_unit.h"
#include "net/protocol/game/player_records.h"
#include "net/protocol/game/shop_records.h"

namespace Protocol::CGamePacket {

/// Open the daily missions.
struct C_G_ACHIEVE_DAY_ENTER : Message<SUP::C_G, 951> {
    NET_MESSAGE(C_G_ACHIEVE_DAY_ENTER);
};

/// The daily completion mission and the daily missions.
struct G_C_ACHIEVE_DAY_ENTER : Message<SUP::G_C, 952> {
    Shared<CAchieve> AchieveDaily = New<CAchieve>();
    List<CAchieve> listAchieve;

    NET_MESSAGE(G_C_ACHIEVE_DAY_ENTER, AchieveDaily, listAchieve);
};

/// Open the weekly missions.
struct C_G_ACHIEVE_WEEK_ENTER : Message<SUP::C_G, 953> {
    NET_MESSAGE(C_G_ACHIEVE_WEEK_ENTER);
};

/// The weekly completion mission and the weekly missions.
struct G_C_ACHIEVE_WEEK_ENTER : Message<SUP::G_C, 954> {
    Shared<CAchieve> AchieveWeekly = New<CAchieve>();
    List<CAchieve> listAchieve;

    NET_MESSAGE(G_C_ACHIEVE_WEEK_ENTER, AchieveWeekly, listAchieve);
};

/// Open the monthly missions.
struct C_G_ACHIEVE_MONTH_ENTER : Message<SUP::C_G, 955> {
    NET_MESSAGE(C_G_ACHIEVE_MONTH_ENTER);
};

/// The monthly missions.
struct G_C_ACHIEVE_MONTH_ENTER : Message<SUP::G_C, 956> {
    List<CAchieve> listAchieve;
    NET_MESSAGE(G_C_ACHIEVE_MONTH_ENTER, listAchieve);
};

/// Open the continuous achievements.
struct C_G_ACHIEVE_CONTINUE_ENTER : Message<SUP::C_G, 957> {
    NET_MESSAGE(C_G_ACHIEVE_CONTINUE_ENTER);
};

/// Reserved: the client does not use it.
struct G_C_ACHIEVE_CONTINUE_ENTER : Message<SUP::G_C, 958> {
    int nCurAchieveRefID = 0;
    List<CAchieve> listAchieve;

    NET_MESSAGE(G_C_ACHIEVE_CONTINUE_ENTER, nCurAchieveRefID, listAchieve);
};

/// Open the normal achievements.
struct C_G_ACHIEVE_NORMAL_ENTER : Message<SUP::C_G, 959> {
    NET_MESSAGE(C_G_ACHIEVE_NORMAL_ENTER);
};

/// The normal achievements.
struct G_C_ACHIEVE_NORMAL_ENTER : Message<SUP::G_C, 960> {
    List<CAchieve> listAchieve;
    NET_MESSAGE(G_C_ACHIEVE_NORMAL_ENTER, listAchieve);
};

/// Open the battle achievements.
struct C_G_ACHIEVE_NORMAL_BATTLE_ENTER : Message<SUP::C_G, 961> {
    NET_MESSAGE(C_G_ACHIEVE_NORMAL_BATTLE_ENTER);
};

/// The battle achievements.
struct G_C_ACHIEVE_NORMAL_BATTLE_ENTER : Message<SUP::G_C, 962> {
    List<CAchieve> listAchieve;
    NET_MESSAGE(G_C_ACHIEVE_NORMAL_BATTLE_ENTER, listAchieve);
};

/// Open the unit achievements.
struct C_G_ACHIEVE_NORMAL_UNIT_ENTER : Message<SUP::C_G, 963> {
    NET_MESSAGE(C_G_ACHIEVE_NORMAL_UNIT_ENTER);
};

/// The unit achievements.
struct G_C_ACHIEVE_NORMAL_UNIT_ENTER : Message<SUP::G_C, 964> {
    List<CAchieve> listAchieve;
    NET_MESSAGE(G_C_ACHIEVE_NORMAL_UNIT_ENTER, listAchieve);
};

/// Open the social achievements.
struct C_G_ACHIEVE_NORMAL_SOCIAL_ENTER : Message<SUP::C_G, 965> {
    NET_MESSAGE(C_G_ACHIEVE_NORMAL_SOCIAL_ENTER);
};

/// The social achievements.
struct G_C_ACHIEVE_NORMAL_SOCIAL_ENTER : Message<SUP::G_C, 966> {
    List<CAchieve> listAchieve;
    NET_MESSAGE(G_C_ACHIEVE_NORMAL_SOCIAL_ENTER, listAchieve);
};

/// Claim an achievement or mission reward.
struct C_G_ACHIEVE_REWARD : Message<SUP::C_G, 967> {
    ObjectId AchieveIdx;
    NET_MESSAGE(C_G_ACHIEVE_REWARD, AchieveIdx);
};

/// The reward.
struct G_C_ACHIEVE_REWARD : Message<SUP::G_C, 968> {
    ObjectId AchieveIdx;
    bool bDailyAndWeekly = false;
    Shared<CAchieve> NextNormalAchieve = New<CAchieve>();
    uint8_t bRewardType = 0;
    Shared<CInvenCardInfo> RewardCard = New<CInvenCardInfo>();
    Shared<CInvenItemInfo> RewardItem = New<CInvenItemInfo>();
    Shared<CGoodsAddInfo> RewardGoods = New<CGoodsAddInfo>();
    List<CInvenCardInfo> RewardCubeCard;

    NET_MESSAGE(G_C_ACHIEVE_REWARD, AchieveIdx, bDailyAndWeekly, NextNormalAchieve, bRewardType,
                RewardCard, RewardItem, RewardGoods, RewardCubeCard);
};

}  // namespace Protocol::CGamePacket
