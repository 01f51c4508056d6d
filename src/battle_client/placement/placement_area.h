// Where on the field a card may be used.
#pragma once

#include "engine/math/math.h"

struct DiCard;

/// Its height does not count, and its edges belong to it.
struct PlacementArea {
    /// The values of a card's `useArea` that mean more than an area of the player's.
    enum Id : uint8_t {
        kNowhere = 0,
        kBound = 1,
        kPlay = 2,
        kMyHq = 5,
        kEnemyHq = 6,
        kSpawn = 10,
        kTeleport = 103,
    };

    /// The map's area of that id: a shared one, or else the local team's. One that the map lacks is
    /// logged, and is the origin.
    static PlacementArea Of(uint8_t useArea);

    engine::Vec3 Center() const { return (vMin + vMax) * 0.5f; }
    bool InBound(engine::Vec3 pos) const {
        return vMin.x <= pos.x && pos.x <= vMax.x && vMin.z <= pos.z && pos.z <= vMax.z;
    }

    engine::Vec3 vMin{0}, vMax{0};
};

/// How far the card reaches from its spot; 0 when its table gives no number.
float UseRadius(const DiCard& card);
