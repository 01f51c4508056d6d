// Opens a cube and reveals its cards.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_ShopResult : public Window<LH_ShopResult> {
public:
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
