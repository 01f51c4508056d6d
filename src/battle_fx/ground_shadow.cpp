/*
 * Fades a shadow's material alpha and can keep the shadow under another object. Show and Hide only
 * record a start time and a direction; Update then steps the fade on the battle's clock and moves
 * the shadow afterwards.
 */
#include "battle_fx/ground_shadow.h"

#include "battle_client/battle_timer.h"
#include "battle_fx/effect_tools.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

void MU_Shadow::Describe(engine::Schema<MU_Shadow>& schema) {
    FIELDS(target, duration, toAlpha, onEarth);
    OPTIONAL_FIELDS(onEarthTarget);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(MU_Shadow);

float MU_Shadow::Alpha() const {
    return FX::TOOL::GetMaterialColor(target->SharedMaterial().get()).a;
}

void MU_Shadow::SetAlpha(float alpha) {
    // An unchanged alpha returns before OwnMaterial is asked for.
    if (alpha != Alpha()) FX::TOOL::SetMaterialAlpha(*target->OwnMaterial(), alpha);
}

void MU_Shadow::Show() {
    if (Alpha() >= toAlpha) return;
    beginTime = BiTimer::GetTime();
    fade_ = Fade::In;
}

void MU_Shadow::Hide() {
    beginTime = BiTimer::GetTime();
    fade_ = Fade::Out;
}

void MU_Shadow::Reset() {
    SetAlpha(0);
    fade_ = Fade::None;
}

void MU_Shadow::Update() {
    if (fade_ != Fade::None) StepFade();
    if (!onEarth || !onEarthTarget) return;
    const engine::Vec3 above = onEarthTarget->Position();
    // Only x and z follow the target, so the shadow keeps its height from OnEnable when the target
    // rises.
    object().SetPosition({above.x, initY, above.z});
    FX::SetForward(object(), FX::Horizontal(onEarthTarget->Forward()));
}

void MU_Shadow::StepFade() {
    const bool rising = fade_ == Fade::In;
    const float progress = FX::Progress(BiTimer::GetTime() - beginTime, duration);
    // A duration of 0 gives a progress of 2, which ends the fade in its first step.
    if (progress > 1 || (rising ? Alpha() >= toAlpha : Alpha() <= 0)) {
        fade_ = Fade::None;
        return SetVisible(rising);
    }
    // With the defaults, 0.25 s into either fade is half way, an alpha of 0.15.
    SetAlpha((rising ? progress : 1 - progress) * toAlpha);
}
