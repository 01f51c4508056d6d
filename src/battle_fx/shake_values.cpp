#include "battle_fx/shake_values.h"

#include "battle_client/battle_camera.h"
#include "battle_fx/effect_tools.h"
#include "engine/render/camera.h"
#include "engine/templates/schema.h"

void FD_Shake::Describe(engine::Schema<FD_Shake>& schema) {
    FIELDS(magnitude, roughness, fadeInDuration, fadeOutDurtaion, posInfluence, rotInfluence);
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT(FD_Shake);

// Among the cameras, not the world: every shaker of a field may shake at once, and each would walk
// all that the field holds.
void FD_Shake::ShakeCamera() {
    engine::Object* camera = nullptr;
    if (engine::Camera* main = engine::Camera::Main()) {
        camera = &main->object();
    } else if (BiCamera::CurrentBattleCam) {
        // The rig, named "CamRoot", whose camera has stopped running.
        camera = &BiCamera::CurrentBattleCam->object();
    }
    if (camera) FX::RootOf(camera)->Send("Shake", engine::Ref<FD_Shake>(this));
}
