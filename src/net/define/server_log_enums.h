// The servers' logs: numbers that travel in messages and fill tables.
#pragma once

#include <cstdint>

#include "core/named_enum.h"

namespace NetDefine {

NAMED_ENUM(LOG_GAME_ACTION, int, NONE = 0, SINGLE_AUTO = 1, SHOP_CUBE = 2, SHOP_GOLD = 3,
           SHOP_DIA = 4, SHOP_BLACK_MARKET = 5, AUTO_GAME_RESET = 6, CHAPTER_REWARD = 7,
           BUY_PVE_ACTION = 8, ACHIEVE_REWARD = 9, POST_RECV = 10, IN_GAME_REWARD = 11,
           CHALLENGE_REWARD = 12, CLAN_REWARD = 13);

NAMED_ENUM(LOG_ACTION_TYPE, int, GET = 71, SELL = 83, REFUND = 82, USE = 85);

// REFUND and SELL have the same numbers here as in LOG_ACTION_TYPE, but 71 is GET there and
// PLAY_REWARD here, so a number can be read only when its enum is known.
NAMED_ENUM(LOG_ACTION_SUB_TYPE, int, PURCHASE = 66, GM_PRESENT = 65, EVENT_REWARD = 69, COUPON = 67,
           PRESENT = 80, REFUND = 82, SELL = 83, PLAY_REWARD = 71, MONEY_TRANSACTION = 84);

}  // namespace NetDefine
