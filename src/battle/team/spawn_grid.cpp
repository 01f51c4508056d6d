/*
 * Finds a unit's spawn position from its row's area: a headquarters point, a place on the spawn
 * line, or a random point of another area. Init must run first, as it supplies the map and the
 * line's ends. Line spawns share the marks and the side, so each place depends on those given
 * before it.
 */
#include "battle/team/spawn_grid.h"

#include "core/clock.h"

namespace BattleServer {
namespace {

constexpr float kGapBetweenUnits = 0.5f;
/// In tenths of a unit, to either side.
constexpr int kJitter = 5;
/// By then the earlier units have walked off the line.
constexpr uint32_t kLineResetMilliseconds = 20'000;

}  // namespace

void CSpawnGrid::Init(TEAM _team, std::shared_ptr<CRefMap> _mapData) {
    mapData = std::move(_mapData);
    mapData->GetDefaultSpawnPos(_team, spawnPos);
    ResetSpawnGrid();
}

void CSpawnGrid::ResetSpawnGrid() {
    CST = LST = core::Clock::TickCount();
    LSPL = LSPR = 0;
    LSD = 0;
}

bool CSpawnGrid::IsIn(TEAM _team, uint8_t _areaID, const CVector3& _pos) const {
    return mapData->IsIn(_team, _areaID, _pos);
}

bool CSpawnGrid::GetRandomSpawnPos(TEAM _team, uint8_t _areaIdx, CVector3& _pos) {
    return mapData->GetRandomSpawnPos(m_Rand, _team, _areaIdx, _pos);
}

bool CSpawnGrid::GetSpawnPosition(TEAM _team, const CRefUnit& _unit, CVector3& _pos) {
    if (_team != TEAM::BLUE && _team != TEAM::RED) return false;
    CST = core::Clock::TickCount();
    switch (static_cast<CRefMap::ID>(_unit.m_btAreaIdx)) {
        case CRefMap::ID::HQ_Enemy: _pos = mapData->GetEnemyHQPos(_team); return true;
        case CRefMap::ID::HQ_My: _pos = mapData->GetHQPos(_team); return true;
        case CRefMap::ID::Spawn: {
            if (CST - LST >= kLineResetMilliseconds) ResetSpawnGrid();
            // The jitter is added after the place is taken, so the marks stay exact and it does
            // not build up along the line.
            const float jitter = static_cast<float>(m_Rand.Next(-kJitter, kJitter)) * 0.1f;
            _pos = {TakePlaceOnLine(_unit.m_fSize) + jitter, 0, SpawnPosZ()};
            break;
        }
        default:
            if (!GetRandomSpawnPos(_team, _unit.m_btAreaIdx, _pos)) return false;
    }
    // Headquarters spawns return earlier, so only line and random spawns put off the line's reset.
    LST = CST;
    return true;
}

// Units of size 1 have a stride of 1.5 and land at 0, -2.5, 2.5, -5, 5: the second goes 1 beyond
// the left mark of -1.5, then moves that mark to -4.
float CSpawnGrid::TakePlaceOnLine(float size) {
    const float stride = size + kGapBetweenUnits;
    if (LSD != 0) {
        const auto side = static_cast<float>(LSD);
        float& mark = LSD < 0 ? LSPL : LSPR;
        const float place = mark + side * size;
        if (isInDefaultSpawnRange(place)) {
            mark = place + side * stride;
            LSD = -LSD;
            return place;
        }
        // One full side restarts the whole line, and this unit takes the centre.
        ResetSpawnGrid();
    }
    LSPL -= stride;
    LSPR += stride;
    LSD = -1;
    return 0;
}

}  // namespace BattleServer
