// The soft patch under a model, which fades in and out.
#pragma once

#include "engine/engine.h"

namespace engine {
class Renderer;
}

class MU_Shadow : public engine::Component {
public:
    /// At once; a running fade goes on.
    void SetVisible(bool visible) { SetAlpha(visible ? toAlpha : 0); }
    void Show();
    void Hide();
    /// Invisible at once, and no fade.
    void Reset();
    float Alpha() const;

    static void Describe(engine::Schema<MU_Shadow>& schema);

private:
    enum class Fade { None, In, Out };

    void OnEnable() override { initY = object().Position().y; }
    void Update() override;
    void StepFade();
    void SetAlpha(float alpha);

    engine::Ref<engine::Renderer> target;
    float duration = 0.5f;
    float toAlpha = 0.3f;
    /// It stays at its height, under that object.
    bool onEarth = false;
    engine::Ref<engine::Object> onEarthTarget;

    Fade fade_ = Fade::None;
    float beginTime = 0;
    float initY = 0;
};
