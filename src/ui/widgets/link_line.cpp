/*
 * Lays its own object along the span between the two ends: position at the midpoint, rotation from
 * the span's angle, sprite width from the length.
 */
#include "ui/widgets/link_line.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/sprite.h"

void NU_LinkLine::Describe(engine::Schema<NU_LinkLine>& schema) {
    OPTIONAL_FIELDS(TR_Root, TR_Begin, TR_End, Radius, SP_Target);
}
REGISTER_COMPONENT(NU_LinkLine);

void NU_LinkLine::Update() {
    if (!TR_Root || !TR_Begin || !TR_End || !SP_Target) return;
    const engine::Vec2 begin = TR_Begin->Position();
    const engine::Vec2 span = engine::Vec2(TR_End->Position()) - begin;
    object().SetPosition({begin + span / 2.f, 0});
    object().SetLocalEuler({0, 0, glm::degrees(std::atan2(span.y, span.x))});
    // Ends 100 apart with a Radius of 10 leave 80; ends closer than both gaps give 0 instead of a
    // negative width.
    const float length = std::max(0.f, glm::length(span) - 2 * Radius);
    SP_Target->SetWidth(core::RoundToInt(length / TR_Root->LocalScale().x));
}
