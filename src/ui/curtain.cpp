/*
 * Fades screen curtains in two independent ways. NUCurtain uses routines: each fade takes a number
 * from a shared counter, steps once a frame and gives up when a later fade or an immediate On or
 * Off has raised the counter. NU_Curtain works from Update through a pointer to the current step;
 * Begin sets the time window and the step, and a finished fade switches to the empty step.
 */
#include "ui/curtain.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/sprite.h"

using engine::NextFrame;
using engine::Object;
using engine::Ref;
using engine::Routine;
using engine::Time;

namespace {

/// Not 0, so that a curtain takes touches for as long as it is active.
constexpr float kClearAlpha = 0.01f;
constexpr int kFramesBeforeDelayedFade = 10;

float ShareElapsed(float start, float duration) {
    return duration > 0 ? (Time::Unscaled() - start) / duration : 1;
}

// A `go` that is gone counts as inactive: a wait for false then ends, while a wait for true goes
// on.
engine::Until ActivityIs(Ref<Object> go, bool trigger) {
    return engine::Until([go, trigger] { return (go && go->IsActiveInHierarchy()) == trigger; });
}

}  // namespace

void NUCurtain::Describe(engine::Schema<NUCurtain>& schema) { FIELDS(sp_Curtain); }
REGISTER_COMPONENT(NUCurtain);

void NUCurtain::On() {
    // Makes a running fade stop at its next frame instead of overwriting the alpha set here.
    ++latest_fade_;
    object().SetActive(true);
    sp_Curtain->SetAlpha(1);
}

void NUCurtain::Off() {
    ++latest_fade_;
    sp_Curtain->SetAlpha(kClearAlpha);
    object().SetActive(false);
}

void NUCurtain::On(float duration) {
    object().SetActive(true);
    StartRoutine(Show(duration));
}

void NUCurtain::On(float duration, Ref<Object> go, bool trigger) {
    object().SetActive(true);
    StartRoutine(Show(duration, go, trigger));
}

void NUCurtain::Off(float duration) {
    if (object().IsActiveInHierarchy()) StartRoutine(Hide(duration));
}

void NUCurtain::Off(float duration, Ref<Object> go, bool trigger) {
    if (object().IsActiveInHierarchy()) StartRoutine(Hide(duration, go, trigger));
}

// These may run on another object, and so outlive the curtain.

Routine NUCurtain::Show(float duration) {
    // Checked after each wait and before any member is touched, since the curtain may be destroyed
    // in between.
    const Ref<NUCurtain> alive = this;
    const int fade = ++latest_fade_;
    const float startTime = Time::Unscaled();
    object().SetActive(true);
    // Starts from clear even if the curtain is dark; otherwise the test for full alpha would end
    // the fade at its first frame.
    sp_Curtain->SetAlpha(kClearAlpha);
    while (true) {
        co_await NextFrame();
        if (!alive || fade != latest_fade_ || sp_Curtain->Alpha() >= 1) co_return;
        sp_Curtain->SetAlpha(std::clamp(ShareElapsed(startTime, duration), kClearAlpha, 1.f));
    }
}

// Alpha falls at the rate of 1 per `duration`, so a half-dark curtain needs about half the time:
// from 0.5 with a duration of 0.4, about 0.2 seconds.
Routine NUCurtain::Hide(float duration) {
    const Ref<NUCurtain> alive = this;
    const int fade = ++latest_fade_;
    const float startTime = Time::Unscaled();
    const float startAlpha = sp_Curtain->Alpha();
    while (true) {
        co_await NextFrame();
        // A superseded fade leaves before the deactivation below, which would otherwise switch off
        // a curtain that a newer fade is showing.
        if (!alive || fade != latest_fade_) co_return;
        if (sp_Curtain->Alpha() <= kClearAlpha) break;
        sp_Curtain->SetAlpha(
            std::clamp(startAlpha - ShareElapsed(startTime, duration), kClearAlpha, 1.f));
    }
    object().SetActive(false);
}

// The fade takes its number only when the wait is over. Until then it neither stops other fades
// nor is stopped by them.
Routine NUCurtain::Show(float duration, Ref<Object> go, bool trigger) {
    const Ref<NUCurtain> alive = this;
    object().SetActive(true);
    co_await ActivityIs(go, trigger);
    if (alive) co_await Show(duration);
}

Routine NUCurtain::Hide(float duration, Ref<Object> go, bool trigger) {
    const Ref<NUCurtain> alive = this;
    co_await ActivityIs(go, trigger);
    if (alive) co_await Hide(duration);
}

void NU_Curtain::Describe(engine::Schema<NU_Curtain>& schema) { FIELDS(target, acFade); }
REGISTER_COMPONENT(NU_Curtain);

void NU_Curtain::FadeIn(float seconds, float delay) {
    object().SetActive(true);
    target->SetAlpha(0);
    duration = seconds;
    Begin(&NU_Curtain::update_fadein, delay);
}

void NU_Curtain::FadeOut(float seconds, float delay) {
    duration = seconds;
    Begin(&NU_Curtain::update_fadeout, delay);
}

void NU_Curtain::FadeIn(float seconds, Ref<Object> relate) {
    FadeIn(seconds);
    relateGO = relate;
    // Replaces the step that `FadeIn` has just set. Its start time does not matter, because
    // `CountFrame` calls `Begin` again when the fade really starts.
    funcUpdate = &NU_Curtain::update_delayedfadein;
}

void NU_Curtain::FadeOut(float seconds, Ref<Object> relate) {
    FadeOut(seconds);
    relateGO = relate;
    funcUpdate = &NU_Curtain::update_delayedfadeout;
}

Routine NU_Curtain::CoFadeIn(float seconds) {
    FadeIn(seconds);
    // Waits on a local copy of the reference, so that the loop reads no member after a wait and
    // ends if the panel is destroyed.
    for (const auto panel = target; panel && panel->Alpha() < 1;) co_await NextFrame();
}

Routine NU_Curtain::CoFadeOut(float seconds) {
    FadeOut(seconds);
    for (const auto panel = target; panel && panel->Alpha() > 0;) co_await NextFrame();
}

void NU_Curtain::Begin(Step step, float delay) {
    fadeStartTime = Time::Unscaled() + delay;
    fadeEndTime = fadeStartTime + duration;
    frameCount = 0;
    funcUpdate = step;
}

// The fade begins on the 11th frame in which `relate` is active. Inactive frames are not counted,
// but do not reset the count either.
void NU_Curtain::CountFrame(Step then) {
    if (relateGO && relateGO->IsActiveInHierarchy() && ++frameCount > kFramesBeforeDelayedFade) {
        Begin(then, 0);
    }
}

void NU_Curtain::Approach(float curve_time, float weight) {
    if (weight <= 0) return;
    const float goal = engine::Clamp01(acFade.Evaluate(curve_time));
    target->SetAlpha(engine::Lerp(target->Alpha(), goal, weight));
}

void NU_Curtain::update_fadein() {
    const float elapsed = Time::Unscaled() - fadeStartTime;
    if (elapsed < duration) return Approach(elapsed / duration, elapsed / duration);
    target->SetAlpha(1);
    funcUpdate = &NU_Curtain::update_empty;
}

void NU_Curtain::update_fadeout() {
    const float remaining = fadeEndTime - Time::Unscaled();
    if (remaining > 0) return Approach(remaining / duration, 1 - remaining / duration);
    target->SetAlpha(0);
    funcUpdate = &NU_Curtain::update_empty;
    object().SetActive(false);
}
