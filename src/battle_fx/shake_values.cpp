#include "battle_fx/shake_values.h"

#include "battle_fx/effect_tools.h"
#include "engine/render/camera.h"
#include "engine/templates/schema.h"

void FD_Shake::Describe(engine::Schema<FD_Shake>& schema) {
    FIELDS(magnitude, roughness, fadeInDuration, fadeOutDurtaion, posInfluence, rotInfluence);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(FD_Shake);

// The object tagged "MainCamera", or else the one named "CamRoot". The running main camera is found
// among the cameras, not the world: every shaker of a field may shake at once, and each would walk
// all that the field holds. The world is searched only where no tagged camera runs, which the
// battle and the lobby never leave.
void FD_Shake::ShakeCamera() {
    engine::Object* camera = nullptr;
    if (engine::Camera* main = engine::Camera::Main()) {
        camera = &main->object();
    } else {
        camera = engine::World::FindByTag("MainCamera");
        if (!camera) camera = engine::World::Find("CamRoot");
    }
    if (camera) FX::RootOf(camera)->Send("Shake", engine::Ref<FD_Shake>(this));
}
