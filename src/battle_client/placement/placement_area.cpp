/*
 * Turns a card's area id into a rectangle read from a marker object on the map, and a card's text
 * value into a radius.
 */
#include "battle_client/placement/placement_area.h"

#include "battle_client/battle_info.h"
#include "core/log.h"
#include "core/parse.h"
#include "data/client/card_records.h"

PlacementArea PlacementArea::Of(uint8_t useArea) {
    const auto id = static_cast<TiArea::ID>(useArea);
    const bool shared = useArea == kBound || useArea == kPlay;
    try {
        const auto& areas =
            shared ? BiBattleInfo::GetAreaTrigger(TiArea::Team::None, id)
                   : BiBattleInfo::GetAreaTrigger(BiBattleInfo::GetMyTeamIndex(), useArea);
        const engine::Object& marker = areas.front()->object();
        // The marker's scale is the full size of the area: at x 2 with a scale of 6, it spans -1
        // to 5.
        const engine::Vec3 half = marker.LocalScale() * 0.5f;
        return {marker.Position() - half, marker.Position() + half};
    } catch (const core::Error& error) {
        core::LogError("No placement area {}: {}", useArea, error.what());
        return {};
    }
}

float UseRadius(const DiCard& card) { return core::TryParse<float>(card.useValue).value_or(0); }
