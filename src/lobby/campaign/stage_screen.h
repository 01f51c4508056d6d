// One stage, before its battle.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_StageInfo : public Window<LH_StageInfo> {
public:
    void OnClick_Start_Force() { NOT_BUILT(); }
    void RefreshDeck() { NOT_BUILT(); }
    void SetSVPosition(int) { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
