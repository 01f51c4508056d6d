// The cards that a cube can give.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_ShopUnit : public Window<LH_ShopUnit> {
public:
    enum class Opentype {
        Shop,
        PVPReward,
        PVPReward_TUTO,
        FreeCube,
        WinCountCube,
        Tutorial_FreeCube,
        Achieve,
        Challenge,
        ClanMission,
        Post
    };

    void Show(const Args& = {}) override { NOT_BUILT(); }
};
