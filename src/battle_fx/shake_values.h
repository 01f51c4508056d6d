// How an effect shakes the camera.
#pragma once

#include "engine/engine.h"

class FD_Shake : public engine::Component {
public:
    float magnitude = 1;
    float roughness = 7;
    /// Seconds.
    float fadeInDuration = 1;
    float fadeOutDurtaion = 10;
    engine::Vec3 posInfluence{2, 2, 0};
    engine::Vec3 rotInfluence{0.1f, 0.1f, 0};

    /// Sends "Shake", with a `Ref` to this, to the root of the object tagged "MainCamera", or else
    /// of the one named "CamRoot". Nothing when there is neither.
    void ShakeCamera();

    static void Describe(engine::Schema<FD_Shake>& schema);
};
