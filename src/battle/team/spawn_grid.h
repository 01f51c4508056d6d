// Chooses where a team's units appear when no point was picked for them.
#pragma once

#include "battle/types.h"
#include "core/random.h"
#include "data/card/card_rows.h"
#include "data/stage/map.h"

namespace BattleServer {

/// Units on the spawn line go to the centre, then alternately left and right of those before them.
class CSpawnGrid {
public:
    void Init(TEAM _team, std::shared_ptr<CRefMap> _mapData);
    /// The next unit on the line goes to its centre.
    void ResetSpawnGrid();

    float SpawnPosZ() const { return spawnPos.z; }
    bool isInDefaultSpawnRange(float _pos) const {
        return spawnPos.x <= _pos && _pos <= spawnPos.y;
    }
    bool IsIn(TEAM _team, uint8_t _areaID, const CVector3& _pos) const;

    bool GetRandomSpawnPos(TEAM _team, uint8_t _areaIdx, CVector3& _pos);
    bool GetSpawnPosition(TEAM _team, const CRefUnit& _unit, CVector3& _pos);

private:
    float TakePlaceOnLine(float size);

    std::shared_ptr<CRefMap> mapData;
    /// The spawn line, packed: x is its left end, y its right end and z its depth.
    CVector3 spawnPos;
    /// Tick counts of the last placement and of the current request.
    uint32_t LST = 0;
    uint32_t CST = 0;
    /// The side of the next placement: 0 the centre, -1 left, 1 right.
    int LSD = 0;
    /// How far the line is filled to the left (negative) and to the right.
    float LSPL = 0;
    float LSPR = 0;
    core::Random m_Rand;
};

}  // namespace BattleServer
