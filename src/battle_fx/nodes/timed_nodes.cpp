/*
 * Runs effect nodes that compare the battle clock with a recorded time. Init, or OnEnable for the
 * mask, records that time, and SetStep picks the method that does the work until Finish ends it.
 * The timer and the sound count from the player's StartTime, while the fade counts from its own
 * Init.
 */
#include "battle_fx/nodes/timed_nodes.h"

#include "app/sound_manager.h"
#include "battle_client/battle_timer.h"
#include "battle_fx/animations/texture_animations.h"
#include "battle_fx/effect_tools.h"
#include "core/random.h"
#include "engine/render/renderer.h"
#include "engine/templates/schema.h"

void FN_Fade::Describe(engine::Schema<FN_Fade>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(TargetRendererList, FadeCurve, Duration, ReverseOnDisable);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Fade);

void FN_Fade::Init(FN_Player&) {
    beginTime = BiTimer::GetTime();
    SetStep(&FN_Fade::apply_fadein);
}

void FN_Fade::FadeOut() {
    if (!ReverseOnDisable) return;
    // The zero point lies ahead so that the same curve plays from its end to its start: with
    // Duration 2, half a second in gives 1.5 / 2 = 0.75, and 0 is reached after 2 seconds.
    beginTime = BiTimer::GetTime() + Duration;
    SetStep(&FN_Fade::apply_fadeout);
}

void FN_Fade::apply_fadein(FN_Player&) {
    const float normalizedTime = FX::Progress(BiTimer::GetTime() - beginTime, Duration);
    Show(normalizedTime);
    if (normalizedTime > 1) Finish();
}

void FN_Fade::apply_fadeout(FN_Player& player) {
    // Without a duration, -1 shows the curve's value at 0 and ends the player in the first step.
    const float normalizedTime = Duration > 0 ? (beginTime - BiTimer::GetTime()) / Duration : -1;
    Show(normalizedTime);
    if (normalizedTime >= 0) return;
    Finish();
    player.Quit();
}

void FN_Fade::Show(float normalizedTime) const {
    const float value = FadeCurve.Evaluate(engine::Clamp01(normalizedTime));
    for (const auto& renderer : TargetRendererList)
        FX::TOOL::SetMaterialAlpha(*renderer->OwnMaterial(), value);
}

void FN_Timer::Describe(engine::Schema<FN_Timer>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(Delay, IsRandomDelay, DelayRange, Duration, Active);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Timer);

void FN_Timer::Init(FN_Player& player) {
    // Delay 1 with DelayRange 3 draws from -2 to 4, and a negative draw becomes 0.
    const float delay =
        IsRandomDelay
            ? std::max(0.0f, core::Random::Shared().Range(Delay - DelayRange, Delay + DelayRange))
            : Delay;
    activeTime = player.StartTime + delay;
    SetStep(&FN_Timer::apply_timer);
    object().SetActive(!Active);
}

void FN_Timer::apply_timer(FN_Player&) {
    if (BiTimer::GetTime() < activeTime) return;
    // Counted from now and not from activeTime, so a late step does not shorten the time spent in
    // the state.
    endTime = BiTimer::GetTime() + Duration;
    Duration > 0 ? SetStep(&FN_Timer::apply_duration) : Finish();
    object().SetActive(Active);
}

void FN_Timer::apply_duration(FN_Player&) {
    if (BiTimer::GetTime() < endTime) return;
    Finish();
    object().SetActive(!Active);
}

void FN_Sound::Describe(engine::Schema<FN_Sound>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(Delay, SoundFile);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_Sound);

void FN_Sound::Init(FN_Player& player) {
    playTime = player.StartTime + Delay;
    SetStep(&FN_Sound::apply_play);
}

void FN_Sound::apply_play(FN_Player&) {
    if (BiTimer::GetTime() < playTime) return;
    Finish();
    if (SoundFile) CiSoundMgr::PlayOneShot(SoundFile);
}

void FN_DoubleMask::Describe(engine::Schema<FN_DoubleMask>& schema) {
    schema.Inherit<FN_Base>();
    FIELDS(ScaleCurve, PlayTime);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT(FN_DoubleMask);

void FN_DoubleMask::OnEnable() { startTime = BiTimer::GetTime(); }

void FN_DoubleMask::apply_scale(FN_Player&) {
    // This step does not call Finish: past PlayTime the clamp holds the scale at the curve's value
    // at 1.
    FX::SetMaskScale(object(), ScaleCurve.Evaluate(engine::Clamp01(
                                   FX::Progress(BiTimer::GetTime() - startTime, PlayTime))));
}
