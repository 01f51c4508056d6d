// The editor of the six quick-chat presets.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_BattleChat : public Window<LH_BattleChat> {
public:
    void Move_L2U(int) { NOT_BUILT(); }
    void Move_U2L(int) { NOT_BUILT(); }
};
