// The battle's pause dialog.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class DH_Pause : public Window<DH_Pause> {
public:
    /// Only `PVE` pauses the battle.
    enum TYPE : int { PVE = 0, PVP = 1 };

    void Show(const Args& = {}) override { NOT_BUILT(); }
};
