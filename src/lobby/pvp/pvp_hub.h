// Matches against players, with rankings and records.
#pragma once

#include "core/log.h"
#include "ui/window.h"

class LH_PVP : public Window<LH_PVP> {
public:
    enum class TYPE { Main, Ranking, Record, HallOfFame };

    /// The effects of the main tab, which must not shine through the opening of a cube.
    void EnableFX(bool) { NOT_BUILT(); }
    void RefreshNew_RewardSeason() { NOT_BUILT(); }
    void RefreshNew_RewardCube() { NOT_BUILT(); }
    void Show(const Args& = {}) override { NOT_BUILT(); }

    bool IsProcessed = false;
};
