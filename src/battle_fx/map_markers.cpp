/*
 * Orders a battle map's markers and writes them as cells ending in "|" for the map file. Positions
 * give a header and a data cell each, while areas share one static header and give a row each.
 * Areas also set the render queue of their renderers around the fog's when they are enabled. A
 * marker whose type is None writes nothing.
 */
#include "battle_fx/map_markers.h"

#include "battle_fx/fog_shader.h"
#include "core/format.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

namespace {

constexpr int kQueueFromFog = 10;

// Gives -1, 0 or 1 using only "<": for 1 and 2 it is 0 - 1 = -1.
int Compare(const auto& a, const auto& b) { return (b < a) - (a < b); }

}  // namespace

void TiHeader::Describe(engine::Schema<TiHeader>& schema) {
    FIELDS(fogColor);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(TiHeader);

void TiPosition::Describe(engine::Schema<TiPosition>& schema) {
    FIELDS(PosType, PosTeam);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(TiPosition);

int TiPosition::CompareTo(const TiTrigger* rhs) const {
    const auto* other = dynamic_cast<const TiPosition*>(rhs);
    // Sorted by type first, and by team within one type.
    return other ? Compare(std::pair(PosType, PosTeam), std::pair(other->PosType, other->PosTeam))
                 : 1;
}

std::string TiPosition::GetHeader() const {
    // Empty under the same condition as GetServerData, so that header and data cells stay in step.
    return PosType == Type::None ? "" : core::Format("{0}_{1}|", PosType, PosTeam);
}

std::string TiPosition::GetServerData() const {
    const engine::Vec3 at = object().Position();
    return PosType == Type::None ? "" : core::Format("{0},{1},{2}|", at.x, at.y, at.z);
}

void TiArea::Describe(engine::Schema<TiArea>& schema) {
    FIELDS(AreaID, AreaType, AreaTeam);
    // As it is switched on it walks all it holds for the renderers that it sorts.
    schema.Costs(engine::Walking(engine::kStillKind, 12));
}
REGISTER_COMPONENT(TiArea);

void TiArea::OnEnable() {
    const int queue =
        FogShader().DefaultQueue() + (AreaType == Type::Sight ? -kQueueFromFog : kQueueFromFog);
    // The queue goes on each renderer's own material, so others that share the material keep
    // theirs. With the fog at 3000, sight areas would get 2990 and the others 3010.
    for (engine::Renderer* renderer : object().GetAllInChildren<engine::Renderer>())
        renderer->OwnMaterial()->SetRenderQueue(queue);
}

int TiArea::CompareTo(const TiTrigger* rhs) const {
    const auto* other = dynamic_cast<const TiArea*>(rhs);
    return other ? Compare(AreaID, other->AreaID) : 1;
}

std::string TiArea::GetServerData() const {
    if (AreaType == Type::None || AreaID == ID::None) return {};
    // Every pattern fills the five columns of GetStaticHeader, leaving cells blank where a type
    // has no value. Play (2) as a Rect of team R (1) at x 3, z 4 with scale 10 by 20 gives
    // "2|r|1|3,4|10,20|".
    const char* pattern = "{0}|-||||";
    switch (AreaType) {
        case Type::Line: pattern = "{0}|l|{1}|{3}|{4}|"; break;
        case Type::Rect: pattern = "{0}|r|{1}|{2},{3}|{4},{5}|"; break;
        case Type::Circle: pattern = "{0}|c|{1}|{2},{3}|{4}|"; break;
        case Type::Sight: pattern = "{0}|s|{1}|||"; break;
        default: break;
    }
    const engine::Vec3 at = object().Position(), size = object().LocalScale();
    return core::Format(pattern, ToInt(AreaID), ToInt(AreaTeam), at.x, at.z, size.x, size.z);
}
