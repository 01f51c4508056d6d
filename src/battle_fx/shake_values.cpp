#include "battle_fx/shake_values.h"

#include "battle_fx/effect_tools.h"
#include "engine/templates/schema.h"

void FD_Shake::Describe(engine::Schema<FD_Shake>& schema) {
    FIELDS(magnitude, roughness, fadeInDuration, fadeOutDurtaion, posInfluence, rotInfluence);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(FD_Shake);

void FD_Shake::ShakeCamera() {
    engine::Object* camera = engine::World::FindByTag("MainCamera");
    if (!camera) camera = engine::World::Find("CamRoot");
    if (camera) FX::RootOf(camera)->Send("Shake", engine::Ref<FD_Shake>(this));
}
