// Shows the frame rate in a label, twice a second.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Label;
}

class UI_FPS : public engine::Component {
public:
    static void Describe(engine::Schema<UI_FPS>& schema);

private:
    void Update() override;

    engine::Ref<toolkit::Label> lb_FPS;
    float preFPSTime = 0;
    unsigned frameCount = 0;
};
