// One team in the battle on screen.
#pragma once

#include "core/log.h"
#include "engine/engine.h"

class BiHeadQuarter : public engine::Component {
public:
    int GetQueenLife() const { return NOT_BUILT(), 0; }
    void SetQueenLife(int) { NOT_BUILT(); }
};
