// The experience that one of the player's levels covers, which every experience gauge shows.
#pragma once

#include <vector>

#include "data/progression/level_table.h"
#include "engine/engine.h"

namespace toolkit {
class Label;
}

inline const PVPServer::CTableLvExp& Levels() {
    return CSingleton<PVPServer::CTableLvExp>::Instance();
}

struct LevelSpan {
    explicit LevelSpan(int level);

    /// False for the last level, and for one that the table lacks.
    bool HasRoom() const { return size > 0; }
    int End() const { return start + size; }
    /// From 0 to 1, for a total of experience. A level without room is full.
    float ShareOf(int exp) const;

    int start = 0, size = 0;
};

/// Shows a share as a whole percentage, and by the number of dots that are lit.
void ShowDotGauge(float share, toolkit::Label& percent,
                  const std::vector<engine::Ref<engine::Object>>& dots);
