// The planets of the player's league and its neighbours, which turn by one place after a promotion
// or a demotion.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Sprite;
}

class LeagueRing : public engine::Component {
public:
    /// Shows `league` in the middle. A `turn` from 0 to 1 moves the next league there, and one from
    /// 0 to -1 the one before.
    void Pose(int league, float turn);

    static void Describe(engine::Schema<LeagueRing>& schema);

private:
    /// From two leagues below to two above.
    std::vector<engine::Ref<toolkit::Sprite>> planetList;
    /// From the middle to a neighbour.
    engine::Vec2 spacing{0};
};
