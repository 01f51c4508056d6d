// The result of a ranked match.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class DH_PVP : public Window<DH_PVP> {
public:
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
