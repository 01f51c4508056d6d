// Currencies, items and the shop: numbers that travel in messages and fill tables.
#pragma once

#include <cstdint>

#include "core/named_enum.h"

namespace NetDefine {

/// Reference ids of the currencies (`nGoodsType`).
NAMED_ENUM(GOODS_TYPE, int, NONE = 0, GOLD = 14000, DIA = 14001, PVE_ACTION = 14002);

/// Currency of a price.
NAMED_ENUM(MONEY_KIND, int, NONE = 0, GOLD = 1, DIA = 2, CASH = 3);

/// Base kind of a reward or item.
NAMED_ENUM(ITEM_BASE, int, NONE = 0, CARD = 1, ITEM = 2, GOODS = 3);

/// Goods kind of PVP season rewards.
NAMED_ENUM(POST_GOODS_TYPE, int, NONE = 0, CARD = 1, ITEM = 2, GOODS = 3);

/// Reward kind of achievement and stage-star rewards.
NAMED_ENUM(REWARD_GOODS_TYPE, int, NONE = 0, CARD = 1, ITEM = 2, GOODS = 3);

/// Function of an item.
NAMED_ENUM(ITEM_FUNCTION, int, NONE = 0, USE = 1, SELL = 2, PRODUCT = 3);

/// Product type of item and price rows.
NAMED_ENUM(ITEM_PRODUCT_TYPE, int, NONE = 0, GOODS = 1, ITEM = 2, AUTO_GAME_TICKET = 3,
           AUTO_GAME_INIT = 4, AUTO_GAME_INIT_REPURCHASE = 5, MANUFACTURE_INIT = 6,
           ACTION_PVP_INIT = 7, NICKNAME_CHANGE_TICKET = 8, NICKNAME_INIT = 9,
           NICKNAME_CHANGE_REPURCHASE = 10, GOLD = 11, DIA = 12, ACTION = 13);

/// Kind of a shop row.
NAMED_ENUM(SHOP_ITEM_TYPE, int, NONE = 0, GCI = 1, CUBE = 2, FLAT_RATE = 3, PACKAGE = 4,
           FREE_CUBE = 5, FREE_CUBE_WIN = 6);

/// Unlock condition of a shop row.
NAMED_ENUM(SHOP_REQUIRE_CONDITION, int, NONE = 0, DEFAULT = 1, STAGE_CLEAR = 2, LEVEL = 3,
           CLAN_LEVEL = 4, LEAGUE_GRADE = 5);

/// Kind of a shop goods list (`bListType`).
NAMED_ENUM(SHOP_LIST_TYPE, int, DEFAULT = 0, BUNDLE = 1, PLUS = 2);

/// Shop tab of a purchase (`bTapLocation`).
NAMED_ENUM(PURCHASE_LOCATION, int, NONE = 0, CUBE = 1, DIA = 2, GOLD = 3, LAB = 4, BANNER = 5,
           MONTH = 6);

/// Period of a purchase limit.
NAMED_ENUM(PURCHASE_TIME_LIMIT, int, NONE = 0, CONTINUE = 1, DAY = 2, MONTH = 3);

/// Banner kind.
NAMED_ENUM(BANNER_TYPE, int, NONE = 0, GROWTH = 1, LEAGUE = 2, ETC = 3, END = 4);

/// Mailbox limit.
NAMED_ENUM(POST_COUNT, int, MAX = 100);

/// Free cube kind (`FreeCubeType` of the free-cube request).
NAMED_ENUM(FREECUBE_TYPE, int, TIME = 0, WIN = 1);

/// Grade of decomposition particles (`bGrade`).
NAMED_ENUM(PARTICLE_GRADE, int, LOWER = 1, MIDDLE = 2, UPPER = 3);

/// Range of card enhancement levels.
NAMED_ENUM(ENHANCE_GRADE, int, MIN = 1, MAX = 10);

}  // namespace NetDefine
