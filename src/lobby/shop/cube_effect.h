// The show of a cube bursting open. Its layout animates it each time that it is activated.
#pragma once

#include "engine/engine.h"

class CubeEffect : public engine::Component {
public:
    float Length() const { return charge_seconds + burst_seconds; }

    static void Describe(engine::Schema<CubeEffect>& schema);

private:
    void OnEnable() override { StartRoutine(Play()); }
    engine::Routine Play();

    engine::Ref<engine::Object> go_Charge, go_Burst;
    float charge_seconds = 1.4f;
    float burst_seconds = 0.5f;
};
