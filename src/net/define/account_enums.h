// Devices, stores, accounts and servers: numbers that travel in messages and fill tables.
#pragma once

#include <cstdint>

#include "core/named_enum.h"

namespace NetDefine {

/// Device kind, the `bDevideType` of the login messages; the client sends 1.
NAMED_ENUM(CLIENT_DEVICE, uint8_t, NONE = 0, AOS = 1, IOS = 2, EDITOR = 3, TOOL = 4, MAX = 5);

/// Publisher account type, the `nPubType` of the gate and game logins; the client sends 3; a new
/// gate login message holds 6 until filled.
NAMED_ENUM(PUB_TYPE, int, NONE = 0, VANTOR_PLAY = 1, KAKAO = 2, VPA = 3, VANTOR_COM = 4,
           GAME_SERVER = 5, DEVELOPMENT = 6);

/// Store of the installation, the `sMarketType` of the logins; the client sends 1.
NAMED_ENUM(MARKET_TYPE, int, NONE = 0, GOOGLE_STORE = 1, APPLE_STORE = 2, T_STORE = 3);

/// App stores.
NAMED_ENUM(STORE_TYPE, uint8_t, UNKNOWN = 0, APPSTORE = 1, GOOGLEPLAY = 2, TSTORE = 3,
           OLLEHMARKET = 4, OZMARKET = 5, MAX = 6);

/// Push-notification switch, the `bPushOptIndex` of a push option entry; the client sends entries
/// 1 to 5.
NAMED_ENUM(PUSH_OPTION, uint8_t, NONE = 0, EVENT = 1, CHARGE_APVE = 2, REWARD = 3, CHARGE_CUBE = 4,
           NIGHTTIME = 5, END = 6);

/// Linked social account, the `nSNSType` of the game login and of the account-link request.
NAMED_ENUM(SNS_TYPE, int, NONE = -1, FACEBOOK = 101, TWITTER = 102, GOOGLE = 103, GUEST = 9999);

/// Kinds of server.
NAMED_ENUM(SERVER_TYPE, int, GAME = 1, PVP = 2, MATCH = 3, CHAT = 4);

/// Server id sections by kind of server.
NAMED_ENUM(SERVER_ID_SECTION, int, GAME = 0, PVP = 100, MATCH = 200, CHAT = 0);

/// Concurrent-user counts.
NAMED_ENUM(CCU_TYPE, int, ALL = 0, PVP_GAME = 1);

/// State of the battle-server link.
NAMED_ENUM(PVP_CON_STATES, int, NONE = 0, CLOSED = 1, OPEN = 2, RECONNECTING = 3);

}  // namespace NetDefine
