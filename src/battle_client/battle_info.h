// The state of the battle on screen.
#pragma once

#include "net/define/battle_enums.h"

class BiBattleInfo {
public:
    enum class STATUS { NONE, LOADING, WAIT_OTHER_USER, PREPARE_BATTLE, INTRO, PLAY, END, RESULT };

    static inline NetDefine::GAME_MODE GameMode{};
    static inline STATUS BattleStatus{};
    static inline bool bReplay = false;
};
