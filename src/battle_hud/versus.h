// The game modes in which the opponent is another player.
#pragma once

#include "net/define/battle_enums.h"

inline bool IsVersusMode(NetDefine::GAME_MODE mode) {
    using enum NetDefine::GAME_MODE;
    return mode == PVP || mode == PVP_FRIEND || mode == PVP_CHALLENGE;
}
