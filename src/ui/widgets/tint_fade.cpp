/*
 * Play records the renderers, their full alphas and the start time; Update then advances the fade
 * until Finish writes the end value. All alphas go through Apply.
 */
#include "ui/widgets/tint_fade.h"

#include "battle_client/battle_timer.h"
#include "engine/templates/schema.h"

void NU_TweenAlpha::Describe(engine::Schema<NU_TweenAlpha>& schema) {
    FIELDS(alphaCurve, duration);
}
REGISTER_COMPONENT(NU_TweenAlpha);

void NU_TweenAlpha::Play(Direction dir, Renderers rndrs, std::vector<float> fullAlphas,
                         bool immediately) {
    if (running_ && dir == CurDir) return;
    // A fade of duration 1 reversed after 0.3 skips 0.7, so the backward run starts at 1 - 0.7 =
    // 0.3 on the curve and the alpha does not jump.
    skipTime = running_ ? std::max(0.f, duration - skipTime - elapsedTime) : 0;
    target = std::move(rndrs);
    defAlphas = std::move(fullAlphas);
    CurDir = dir;
    elapsedTime = 0;
    startTime = BiTimer::GetTime();
    running_ = true;
    if (immediately) Finish();
}

void NU_TweenAlpha::Update() {
    if (!running_) return;
    elapsedTime = BiTimer::GetTime() - startTime;
    // Checked before the division, so a duration of 0 finishes at once.
    if (skipTime + elapsedTime >= duration) return Finish();
    const float progress = (skipTime + elapsedTime) / duration;
    Apply(alphaCurve.Evaluate(CurDir == Direction::Forward ? progress : 1 - progress), true);
}

void NU_TweenAlpha::Finish() {
    running_ = false;
    const bool shown = CurDir == Direction::Forward;
    // A backward fade ends on the curve's start value itself, not scaled by the full alphas.
    Apply(alphaCurve.Evaluate(shown ? 1 : 0), shown);
}

void NU_TweenAlpha::Apply(float factor, bool of_full_alpha) {
    for (size_t i = 0; i < std::min(target.size(), defAlphas.size()); ++i) {
        const auto material = target[i] ? target[i]->OwnMaterial() : nullptr;
        if (!material) continue;
        const float alpha = of_full_alpha ? factor * defAlphas[i] : factor;
        material->SetColor("_TintColor", material->GetColor("_TintColor").WithAlpha(alpha));
    }
}
