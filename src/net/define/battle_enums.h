// Battles, units and cards: numbers that travel in messages and fill tables.
#pragma once

#include <cstdint>

#include "core/named_enum.h"

namespace NetDefine {

/// Battle mode, carried as the byte `bGameMode` of the battle login, load, end and result messages
/// and of the single-battle and lobby-entry requests.
NAMED_ENUM(GAME_MODE, int, NONE = 0, ALONE = 1, SINGLE = 2, SINGLE_PRACTICE = 3,
           SINGLE_TRAINING = 4, SINGLE_TUTORIAL = 5, PVP = 6, PVP_FRIEND = 7, PVP_CHALLENGE = 8);

/// Kind of PVP opponent.
NAMED_ENUM(PVP_MODE, int, NORMAL = 0, TUTORIAL = 1, AI = 2);

/// Battle outcome (byte `bGameResult`).
NAMED_ENUM(GAME_RESULT, int, NONE = 0, WIN = 1, TIE = 2, LOSS = 3);

/// Matchmaking outcome.
NAMED_ENUM(MATCH_RESULT, uint8_t, NONE = 0, REG = 1, MATCH = 2);

/// Battle side (byte `bTeam`, `bWinTeam`).
NAMED_ENUM(TEAM, int, BOTH = -1, BLUE = 0, RED = 1, NONE = 2);

/// Unit kind (unit rows, `bUnitType` of unit creation records).
NAMED_ENUM(UNIT_TYPE, uint8_t, NONE = 0, QUEEN = 1, UNIT = 2, TOWER = 4, MAX = 5);

/// State of a unit's state machine (byte `bState` of unit event records).
NAMED_ENUM(UNIT_STATE, int, NONE = 0, IDLE = 1, CREATE = 2, MOVE = 3, CHASE = 4, ATTACK = 5,
           SIEGE = 6, DIE = 7, SEARCH = 8, DASH = 9, BUILD = 10);

/// Extra command of a unit attack (`bSubCmd`).
NAMED_ENUM(UNIT_SUB_CMD, int, NONE = 0, DISAPPEAR = 1, SUICIDE = 2);

/// Timed stat effect shown on a unit.
NAMED_ENUM(UNIT_STAT_TYPE, int, NONE = 0, HP_UP = 1, ATK_UP = 2, DEF_UP = 3, MOV_UP = 4, SHIELD = 5,
           POWERLESS = 6, FREEZE = 7, MOV_DOWN = 8, DEF_DOWN = 9, VISIBLE = 10, INVISIBLE = 11);

/// Movement and attack layers as bit flags (BOTH is LAND, AIR and UNDERGROUND together).
NAMED_ENUM(MOVE_TYPE, int, NONE = 0, LAND = 1, AIR = 2, UNDERGROUND = 4, QUEEN = 8, BOTH = 7);

/// Attack behaviour of a unit.
NAMED_ENUM(ATTACK_ACTION, int, NORMAL = 0, SUICIDE = 1, FINAL_SUICIDE = 2);

/// Card kind.
NAMED_ENUM(CARD_TYPE, int, NONE = 0, UNIT = 1, QUEEN = 2, ABILITY = 3, SKILL = 4);

/// Kind of a played card (`bType` of the slot-use result).
NAMED_ENUM(USE_CARD_TYPE, int, UNIT = 0, SKILL = 1, QUEEN = 2);

/// Result of playing a card (`bRet` of the slot-use result).
NAMED_ENUM(USE_SLOT_RET, int, OK = 0, NOT_ENOUGH_QUEEN_ENERGY = 1, NOT_ENOUGH_SPAWN = 2,
           NOT_ENOUGH_COOLDOWN = 3, INVALID_SPAWN_POSITION = 4, FAIL_QUEEN_UPGRADE = 5,
           MAX_UNIT = 6, BAN_SKILL_EFFECT = 7, NOT_EXIT_CARD = 8, INVALID_QUEEN_GRADE = 9);

/// How a unit or skill card is placed.
NAMED_ENUM(CARD_USE_METHOD, int, NONE = 0, SIMPLE = 1, SELECT = 2, HOLD = 3, SIMPLE_SELECT = 4,
           IN_SIGHT = 5);

/// Activation kind of unit and skill cards.
NAMED_ENUM(CARD_ACTIVETYPE, int, NONE = 0, TIME = 1);

/// Kinds of card effect.
NAMED_ENUM(CARD_PARSER_TYPE, int, UNIT_CREATE = 0, HQ_ENERGY = 1, DAMAGE_NONE_TARGET = 2,
           TIME_EFFECT = 3, RANGE_TIME_EFFECT = 4, NONE = 5);

/// Apply type of a card ability.
NAMED_ENUM(ABILITY_APPLY_TYPE, int, NONE = 0);

/// Trigger of a card ability.
NAMED_ENUM(ABILITY_CONDITION_ID, int, NONE = 0, KILL_COUNT = 10, ATTACK_QUEEN = 11,
           COUNT_ATTACK_RANGE = 12, ONE_SEC = 13, ATTACK = 14, FIRST_ATTACK = 15);

/// Effect of a card ability.
NAMED_ENUM(ABILITY_EFFECT_ID, int, NONE = 0, ATTACK_SPEED_UP = 50, SIGHT_UP = 51,
           ATTACK_UP_PLUS_ENCHANCE = 52, ENERGY_REGEN = 54, MOVE_SPEED_DOWN = 55, ATTACK_QEEUN = 56,
           ATTACK_UNIT = 57, C_PLAY_SKILL = 200);

/// Effect of a user skill; each kind has its own skill result message.
NAMED_ENUM(EFFECT_TYPE, int, NONE = 0, ADD_DAMAGE = 1, INCREASE_MAXENERGY = 2,
           INCREASE_ENERGY_REGEN = 3, FULL_MAXENERGY = 4, QUEEN_SHIELD = 5, OUT_OF_CONTROL = 6,
           SKILL_BLOCKADE = 7, RESOURCE_BLOCKADE = 8, HEALING_WAVE = 9, ENERGY_SHIELD = 10,
           POWER_UP = 11, DEFENSE_UP = 12, SPEED_UP = 13, SURPRISE_ATTACK = 14,
           TOWER_NEUTRALIZATION = 15, SMOKE_BOMB = 16, UNIT_CRUSH = 17, OVERWORK_22 = 18,
           OVERWORK_23 = 19, OVERWORK_24 = 20, MASS_TELEPORT = 21, POWER_UP_B = 22,
           DEFENSE_UP_B = 23, SPEED_UP_B = 24, ENERGY_SHIELD_B = 25, STICKY_BOMB = 26,
           FROST_NOVA = 27, SHOCK_WAVE = 28, DEFENSE_DOWN = 29, SPEED_UP_C = 31,
           ENERTGY_BARRIER = 51);

/// Enchantment kind.
NAMED_ENUM(ENCHANT_TYPE, int, NORMAL = 0);

/// Head-quarters upgrade kind.
NAMED_ENUM(QUEEN_UPGRADE_TYPE, int, NONE = 0, MAX_ENERGY = 1, ENERGY_REGEN = 2);

/// State of a placement grid cell.
NAMED_ENUM(GRID_STATE, int, EMPTY = 0, SPAWN = 10, CLEANING = 20);

/// Replay playback speed (`bSpeed`); UPx2 doubles and DOWNx2 halves the elapsed battle time.
NAMED_ENUM(REPLAY_SPEED, int, NONE = 0, UPx2 = 1, DOWNx2 = 2);

/// Kind of a tutorial pause (`bPauseType`).
NAMED_ENUM(TUTORIAL_PAUSE, int, START = 0, PAUSE_ALL = 1, PAUSE_OTHTER_CREATE = 2);

}  // namespace NetDefine
