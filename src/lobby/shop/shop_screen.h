// The shop: cubes, gold, diamonds and the lab.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_Shop : public Window<LH_Shop> {
public:
    enum class Category { Cube = 1, Gold = 2, Cash = 3, Lab = 4, Tutorial = 200 };

    void ManualSelectTab(int) { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
