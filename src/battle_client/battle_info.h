// The state of the battle on screen.
#pragma once

#include "core/log.h"
#include "engine/objects/ref.h"
#include "net/define/battle_enums.h"

class BiHeadQuarter;
struct DiStage;

class BiBattleInfo {
public:
    enum class STATUS { NONE, LOADING, WAIT_OTHER_USER, PREPARE_BATTLE, INTRO, PLAY, END, RESULT };

    static engine::Ref<BiHeadQuarter> GetHQ(uint8_t) { return NOT_BUILT(), nullptr; }
    static uint8_t GetMyTeamIndex() { return NOT_BUILT(), 0; }

    static inline std::shared_ptr<DiStage> curStage;
    static inline NetDefine::GAME_MODE GameMode{};
    static inline STATUS BattleStatus{};
    static inline bool bReplay = false;
};
