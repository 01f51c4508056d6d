// Leagues, achievements, clans and badges: numbers that travel in messages and fill tables.
#pragma once

#include <array>
#include <cstdint>

#include "core/named_enum.h"

namespace NetDefine {

/// PVP league (`bLeague`).
NAMED_ENUM(LEAGUE_TYPE, int, NONE = 0, BRONZE = 1, SILVER = 2, GOLD = 3, PLATINUM = 4, CRISTAL = 5,
           DIA = 6, CHAMPION = 7);

/// League change after a PVP match (`bLeaguePromotion`).
NAMED_ENUM(PVP_LEAGUE_PROMOTION, int, NONE = 0, PROMOTE = 1, DEMOTE = 2);

/// Answer to a friend-match invitation (`bPermission`).
NAMED_ENUM(PVP_PERMISSION, int, UNABLE = 0, ACCEPT = 1, REFUSE = 2);

/// Achievement category.
NAMED_ENUM(ACHIEVE_TYPE, int, NONE = 0, CONTINUE = 1, DAY = 2, WEEK = 3, MONTH = 4,
           NORMAL_BATTLE = 5, NORMAL_UNIT = 6, NORMAL_SOCIAL = 7);

/// Mission kind of an achievement.
NAMED_ENUM(ACHIEVE_MISSION_TYPE, int, NONE = 0, STAGE = 1, PVE = 2, PVP = 3, CARD_SUMMON = 4,
           FRIEND_BATTLE = 5, ENHANCE = 6, MAUNUFACTURE = 7, DECOMPOSITION = 8, ACHIEVE_DAY = 9,
           ACHIEVE_WEEK = 10, CHAPTER = 11, PVE_AUTO = 12, PVP_WIN = 13, FRIEND_GIFT = 14,
           CHAPTER_STAR = 15);

/// A player's standing in a clan (`bUserClanState`).
NAMED_ENUM(USER_CLAN_STATE, int, NONE = 0, WAIT = 1, MEMBER = 2, MASTER = 3, SUBMASTER = 4,
           ELDER = 5);

/// The standings in a clan from the lowest rank up, so that a standing's seniority is its place:
/// 0 outside a clan, and 4 for the master.
inline constexpr std::array kClanRanks{USER_CLAN_STATE::NONE, USER_CLAN_STATE::MEMBER,
                                       USER_CLAN_STATE::ELDER, USER_CLAN_STATE::SUBMASTER,
                                       USER_CLAN_STATE::MASTER};
/// An applicant still waiting has none.
constexpr int Seniority(USER_CLAN_STATE standing) {
    for (size_t rank = 1; rank < kClanRanks.size(); ++rank) {
        if (kClanRanks[rank] == standing) return static_cast<int>(rank);
    }
    return 0;
}

/// Join condition of a clan (`bJoinCondition`).
NAMED_ENUM(CLAN_JOIN_COND, int, AUTO = 0, PERM = 1, COND_1600 = 2, COND_1800 = 3, COND_2200 = 4);
inline constexpr int kClanJoinConditions = 5;

/// The league points that a condition asks for; 0 when it asks for none.
constexpr int PointsToJoin(CLAN_JOIN_COND condition) {
    switch (condition) {
        case CLAN_JOIN_COND::COND_1600: return 1600;
        case CLAN_JOIN_COND::COND_1800: return 1800;
        case CLAN_JOIN_COND::COND_2200: return 2200;
        default: return 0;
    }
}

/// Kind of a clan history entry (`Type`).
NAMED_ENUM(CLAN_HISTORY_TYPE, int, CREATE = 0, JOIN = 1, ACCEPT = 2, DELEGATE = 3, PROMOTE = 4,
           DEMOTE = 5, QUIT = 6, KICK = 7);

/// A member's clan-mission state (`bClanMissionState`).
NAMED_ENUM(CLAN_MISSION_STATE, int, NONE = 0, NON_PART = 1, PART = 2, RECEIVE = 3, DONE = 4);

/// Kind of a lobby "new" badge.
NAMED_ENUM(NEW_NOTICE, int, NONE = -1, SEASON = 0, FRIEND = 1, CLAN = 2, POST = 3, REWARD = 4,
           CASHPOST = 5, ACHIEVE_DAY = 6, ACHIEVE_WEEK = 7, ACHIEVE_MONTH = 8, ACHIEVE_NORMAL = 9,
           STAR_CH1 = 10, STAR_CH2 = 11, STAR_CH3 = 12, STAR_CH4 = 13, CARD = 14);

}  // namespace NetDefine
