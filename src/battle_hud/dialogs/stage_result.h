// The result of a stage.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class DH_PVE : public Window<DH_PVE> {
public:
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
