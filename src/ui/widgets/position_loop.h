// Moves its object along a curve from where it began to an offset, over and over, on unscaled time.
#pragma once

#include "engine/engine.h"

class NU_TweenPosition : public engine::Component {
public:
    static void Describe(engine::Schema<NU_TweenPosition>& schema);

private:
    void OnCreate() override { initPos = object().LocalPosition(); }
    void OnEnable() override { startTime = engine::Time::Unscaled(); }
    void LateUpdate() override;

    /// Its z is not used.
    engine::Vec3 to{0};
    float duration = 1;
    engine::Curve acPos;

    engine::Vec3 initPos{0};
    float startTime = 0;
};
