// The player's items.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_Warehouse : public Window<LH_Warehouse> {
public:
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
