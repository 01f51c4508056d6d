// Stages, challenges, the tutorial and action points: numbers that travel in messages and fill
// tables.
#pragma once

#include <cstdint>

#include "core/named_enum.h"

namespace NetDefine {

/// Clear type of a stage.
NAMED_ENUM(STAGE_CLEAR_CONDITION, int, NONE = 0, OFFENSE = 10, DEFENSE = 20);

/// Star condition of a stage.
NAMED_ENUM(STAGE_STAR_CONDITION, int, NONE = 0, CLEAR_OFFENSE_N_SEC_UNDER = 10,
           CLEAR_DEFENSE_N_SEC_UNDER = 20, DEAD_UNIT_COUNT_N_UNDER = 30,
           DEAD_UNIT_COUNT_N_OVER = 31, KILL_ENEMY_COUNT_N_UNDER = 40, KILL_ENEMY_COUNT_N_OVER = 41,
           TOTAL_SPAWN_N_UNDER = 50, TOTAL_SPAWN_N_OVER = 51, X_SPAWN_N_UNDER = 60,
           X_SPAWN_N_OVER = 61, WIN_N_SEC_UNDER = 70, WIN_N_SEC_OVER = 71, WIN_N_HP_UNDER = 80,
           WIN_N_HP_OVER = 81, TOTAL_USESKILL_N_UNDER = 90, TOTAL_USESKILL_N_OVER = 91,
           X_USESKILL_N_UNDER = 100, X_USESKILL_N_OVER = 101, QUEEN_UPGRADE_N_UNDER = 110,
           QUEEN_UPGRADE_N_OVER = 111);

/// Challenge kind.
NAMED_ENUM(CHALLENGE_TYPE, int, NONE = 0, FINAL = 1, ON_TIME = 2);

/// Wins that a challenge requires.
NAMED_ENUM(CHALLENGE_REQUIRE_WIN, int, NONE = 0, WIN_12 = 1, WIN_15 = 2);

/// Whether a challenge reward is pending.
NAMED_ENUM(CHALLENGE_REWARD_PROC, int, NONE = 0, EXIST = 1);

/// Tutorial step id (`nTutoID` of the tutorial event request).
NAMED_ENUM(TUTORIAL_INDEX, int, DOWNLOAD = 0, OPENING = 1, SUMMON = 2, UNIT_ENHANCE = 3,
           CREATE_NICK = 4, AUTO_GAME = 5, PVP_5 = 6, PVP_1_WIN = 7, PVP_1_CUBE_OPEN = 8,
           PVP_2_WIN = 9, PVP_2_CUBE_OPEN = 10, MAX = 11);

/// Tutorial events.
NAMED_ENUM(TUTORIAL_EVENT, int, NONE = 0, GAME_PAUSE = 1, GAME_START = 2);

/// Limit of PVE action points.
NAMED_ENUM(ACTION_PVE, int, MAX = 9999);

/// PVE action-point charge.
NAMED_ENUM(ACTION_PVE_CHARGE, int, NORMAL = 6);

/// PVP action points.
NAMED_ENUM(ACTION_PVP, int, MAX = 7, COST = 1);

}  // namespace NetDefine
