// The PVP hub's first tab.
#pragma once

#include "core/log.h"
#include "engine/engine.h"
#include "ui/prebuilt.h"

class GH_PVPMain : public engine::Component, public Prebuilt<GH_PVPMain> {
public:
    void RefreshDeck() { NOT_BUILT(); }
    void SetSVPosition(int) { NOT_BUILT(); }
};
