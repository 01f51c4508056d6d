// What a team sees: its share of the fog, and which enemies are shown. Replays use it too.
#pragma once

class BiHeadQuarter;

namespace vision {

/// Seconds between two passes over the fog.
inline constexpr float kPassInterval = 0.3f;

/// One pass over the fog, with the team's units and its projectiles that give sight.
void StampFog(const BiHeadQuarter& viewer);
/// Shows the enemies that `viewer` sees, with their counters, and hides the rest.
void ShowVisibleEnemies(const BiHeadQuarter& viewer, const BiHeadQuarter& enemy);

/// Shows all of the team's units, with their counters.
void ShowAll(const BiHeadQuarter& team);

}  // namespace vision
