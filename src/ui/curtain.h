// Curtains, which darken the whole screen. They fade on unscaled time.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class Panel;
class Sprite;
}  // namespace toolkit

/// A fade ends the one that is running. `On` and `Off` start theirs and return; `Show` and `Hide`
/// are for a caller that waits: `co_await curtain->Show(0.3f)`.
class NUCurtain : public engine::Component {
public:
    void On();
    void On(float duration);
    void Off();
    void Off(float duration);
    engine::Routine Show(float duration);
    engine::Routine Hide(float duration);

    // These fade only once the activity of `go` equals `trigger`.
    void On(float duration, engine::Ref<engine::Object> go, bool trigger);
    void Off(float duration, engine::Ref<engine::Object> go, bool trigger);
    engine::Routine Show(float duration, engine::Ref<engine::Object> go, bool trigger);
    engine::Routine Hide(float duration, engine::Ref<engine::Object> go, bool trigger);

    static void Describe(engine::Schema<NUCurtain>& schema);

private:
    engine::Ref<toolkit::Sprite> sp_Curtain;
    /// Counts the fades begun; one that is no longer the latest ends.
    int latest_fade_ = 0;
};

/// Fades a whole panel along a curve.
class NU_Curtain : public engine::Component {
public:
    void FadeIn(float seconds, float delay = 0);
    void FadeOut(float seconds, float delay = 0);
    /// These start after `relate` has been active for a few frames.
    void FadeIn(float seconds, engine::Ref<engine::Object> relate);
    void FadeOut(float seconds, engine::Ref<engine::Object> relate);
    engine::Routine CoFadeIn(float seconds);
    engine::Routine CoFadeOut(float seconds);

    static void Describe(engine::Schema<NU_Curtain>& schema);

private:
    using Step = void (NU_Curtain::*)();

    void Update() override { (this->*funcUpdate)(); }

    void update_empty() {}
    void update_fadein();
    void update_fadeout();
    void update_delayedfadein() { CountFrame(&NU_Curtain::update_fadein); }
    void update_delayedfadeout() { CountFrame(&NU_Curtain::update_fadeout); }

    void Begin(Step step, float delay);
    void CountFrame(Step then);
    void Approach(float curve_time, float weight);

    engine::Ref<toolkit::Panel> target;
    engine::Curve acFade;
    Step funcUpdate = &NU_Curtain::update_empty;
    float duration = 0, fadeStartTime = 0, fadeEndTime = 0;
    engine::Ref<engine::Object> relateGO;
    int frameCount = 0;
};
