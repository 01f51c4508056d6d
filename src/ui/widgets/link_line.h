// Stretches a line sprite between two objects, every frame.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Sprite;
}

class NU_LinkLine : public engine::Component {
public:
    static void Describe(engine::Schema<NU_LinkLine>& schema);

private:
    void Update() override;

    /// The root's horizontal scale turns world lengths into the sprite's units.
    engine::Ref<engine::Object> TR_Root, TR_Begin, TR_End;
    /// The gap at each end, in world units.
    float Radius = 0;
    engine::Ref<toolkit::Sprite> SP_Target;
};
