/*
 * Places a row of planets around the middle league, each one dimmer, smaller and shifted further
 * along both axes the farther it is from the middle.
 */
#include "lobby/pvp/league_ring.h"

#include "engine/templates/schema.h"
#include "toolkit/toolkit.h"
#include "ui/ui_helpers.h"

void LeagueRing::Describe(engine::Schema<LeagueRing>& schema) { FIELDS(planetList, spacing); }
REGISTER_COMPONENT(LeagueRing);

void LeagueRing::Pose(int league, float turn) {
    int offset = -core::Count(planetList) / 2;
    for (const auto& planet : planetList) {
        const float place = static_cast<float>(offset) - turn;
        // With five planets and a turn of 1, offset 1 has distance 0 and full size; offset 0 has
        // distance 1 and half of it.
        const float distance = std::abs(place);
        planet->SetName(QD::UI::GetLeagueSpriteName(league + offset++));
        planet->SetAlpha(engine::Clamp01(1 - distance / 2));
        planet->object().SetLocalPosition({place * spacing.x, distance * spacing.y, 0});
        planet->object().SetLocalScale(engine::Vec3(1 / (1 + distance)));
    }
}
