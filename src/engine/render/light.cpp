#include "engine/render/light.h"

#include "engine/templates/schema.h"

namespace engine {
namespace {

std::vector<Ref<Light>> running;

}  // namespace

void Light::Describe(Schema<Light>& schema) {
    FIELDS(color, sky, bounce, shadows, ground_height, shadow_color);
    schema.Costs(kStillKind);
}
REGISTER_COMPONENT_AS(Light, "light");

void Light::OnEnable() { running.emplace_back(this); }

void Light::OnDisable() { std::erase(running, Ref<Light>(this)); }

const Light* Light::Current() { return running.empty() ? nullptr : running.back().get(); }

Lighting Light::Values() const { return {object().Forward(), color, sky, bounce}; }

}  // namespace engine
