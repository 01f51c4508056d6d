#include "engine/render/light.h"

#include "engine/objects/roster.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

Roster<Light> running;

}  // namespace

void Light::Describe(Schema<Light>& schema) {
    FIELDS(color, sky, bounce, shadows, ground_height, shadow_color);
    // Leaving the lights' list costs some 0.4 us in a crowd made at once, and some 11 us a light at
    // a battle's end, whose lights were made over many frames.
    schema.Costs(KindCosts{.copy = kStillKind.copy, .frame = kStillKind.frame, .leave = 2048});
}
REGISTER_COMPONENT_AS(Light, "light");

void Light::OnEnable() { running.Enter(*this); }

void Light::OnDisable() { running.Leave(*this); }

const Light* Light::Current() { return running.Empty() ? nullptr : running.Members().back().get(); }

Lighting Light::Values() const { return {object().Forward(), color, sky, bounce}; }

}  // namespace engine
