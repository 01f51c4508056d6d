/*
 * Turns a team's units and sight-giving projectiles into circles on the ground, then either marks
 * them on the fog or tests the enemy's units against them. The circles are gathered afresh in each
 * call, so they follow whatever moved since the last one. Showing enemies tests the circles
 * themselves and takes only the `IsBlocked` switch from the fog.
 */
#include "battle_client/vision.h"

#include <algorithm>

#include "battle_client/fog_of_war.h"
#include "battle_client/head_quarter.h"
#include "battle_client/units/projectile.h"
#include "battle_client/units/unit.h"
#include "battle_fx/projectile_display.h"
#include "battle_fx/unit_display.h"
#include "battle_hud/tower_counter.h"
#include "battle_hud/unit_bar.h"

namespace vision {
namespace {

/// Added to every radius of sight.
constexpr float kMargin = 10;

struct Eye {
    engine::Vec3 position;
    float radius;
};

std::vector<Eye> UnitEyes(const BiHeadQuarter& team) {
    std::vector<Eye> eyes;
    eyes.reserve(team.spawnedUnitList.size());
    for (const auto& unit : team.spawnedUnitList)
        eyes.push_back({unit->object().Position(), unit->Stats->sight + kMargin});
    return eyes;
}

// The circle lies around the display's `sightTarget`, not the projectile, and counts only while
// the projectile's sight is open.
std::vector<Eye> ProjectileEyes(const BiHeadQuarter& team) {
    std::vector<Eye> eyes;
    for (const auto& projectile : team.spawnedProjList) {
        const DiSetProj& display = *projectile->ProjData;
        if (display.sightTarget && projectile->IsSightOpen())
            eyes.push_back({display.sightTarget->Position(), display.sight + kMargin});
    }
    return eyes;
}

// Height is ignored and the rim counts as seen. A sight of 5 gives a radius of 15, so an offset of
// (9, 12) is just visible: 81 + 144 = 225. Without eyes nothing is seen.
bool AnySees(const std::vector<Eye>& eyes, const BiUnit& unit) {
    const engine::Vec3 position = unit.object().Position();
    return std::ranges::any_of(eyes, [&](const Eye& eye) {
        const engine::Vec2 offset(position.x - eye.position.x, position.z - eye.position.z);
        return glm::dot(offset, offset) <= eye.radius * eye.radius;
    });
}

void SetVisible(BiUnit& unit, bool visible) {
    unit.UnitData->VisibleProxy = visible;
    // The bar is only hidden here; becoming visible does not bring it back.
    if (!visible) unit.HUD->Hide();
    if (unit.TowerCounter) visible ? unit.TowerCounter->Show() : unit.TowerCounter->Hide(false);
    unit.UnitData->RefreshVisibleProxy();
}

}  // namespace

void StampFog(const BiHeadQuarter& viewer) {
    BiFOW::Clear();
    for (const Eye& eye : UnitEyes(viewer)) BiFOW::Check(eye.position, eye.radius);
    for (const Eye& eye : ProjectileEyes(viewer)) BiFOW::Check(eye.position, eye.radius);
}

void ShowVisibleEnemies(const BiHeadQuarter& viewer, const BiHeadQuarter& enemy) {
    const std::vector<Eye> units = UnitEyes(viewer), projectiles = ProjectileEyes(viewer);
    for (const auto& unit : enemy.spawnedUnitList) {
        // Blocked fog shows everyone, even cloaked units. Otherwise a cloaked unit is hidden
        // however close the viewer is.
        if (BiFOW::IsBlocked || unit->isCloaking) {
            SetVisible(*unit, BiFOW::IsBlocked);
        } else if (unit->IsQueen()) {
            // Her place is no secret, but her grade is until a unit gets close.
            if (!unit->ShowsQueenGrade() && AnySees(units, *unit)) unit->ShowQueenGrade();
            // One living entry in the viewer's unit list is enough, at any distance; projectiles
            // do not count.
            SetVisible(*unit, !units.empty());
        } else {
            SetVisible(*unit, AnySees(units, *unit) || AnySees(projectiles, *unit));
        }
    }
}

void ShowAll(const BiHeadQuarter& team) {
    for (const auto& unit : team.spawnedUnitList) SetVisible(*unit, true);
}

}  // namespace vision
