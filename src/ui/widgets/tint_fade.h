// Fades 3D renderers by the alpha of their tint, along a curve on the game clock. A fade in the
// other direction turns a running one around.
#pragma once

#include "engine/engine.h"
#include "engine/render/renderer.h"

class NU_TweenAlpha : public engine::Component {
public:
    /// In and out.
    enum class Direction { Forward, Backward };
    using Renderers = std::vector<engine::Ref<engine::Renderer>>;

    /// `fullAlphas` has one entry for each renderer. A running fade in that direction goes on as it
    /// is.
    void Play(Direction dir, Renderers rndrs, std::vector<float> fullAlphas, bool immediately);
    /// The alphas stay as they are.
    void Stop() { running_ = false; }

    static void Describe(engine::Schema<NU_TweenAlpha>& schema);

    Direction CurDir = Direction::Forward;
    engine::Curve alphaCurve;
    float duration = 1;

private:
    void Update() override;
    void Finish();
    void Apply(float factor, bool of_full_alpha);

    Renderers target;
    std::vector<float> defAlphas;
    bool running_ = false;
    float startTime = 0;
    /// The part of `duration` that a reversed fade had no need to run, and the time since it began.
    float skipTime = 0, elapsedTime = 0;
};
