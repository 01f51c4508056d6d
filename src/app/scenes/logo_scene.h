// The first scene: it starts the platform's services and shows the two splash pictures.
#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"

class SH_Logo : public engine::Component {
public:
    static void Describe(engine::Schema<SH_Logo>& schema);

private:
    void OnStart() override { StartRoutine(Run()); }
    engine::Routine Run();
    engine::Routine PlaySplash();
    engine::Routine ShowSplash(engine::Ref<engine::Object> picture, engine::Color ground);

    engine::Ref<engine::Camera> mainCam;
    /// The publisher's picture and the developer's.
    engine::Ref<engine::Object> go_VantorCI, go_OKWCI;
};
