// The result of a friend's match.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class DH_PVPF : public Window<DH_PVPF> {
public:
    void Show(const Args& = {}) override { NOT_BUILT(); }
};
