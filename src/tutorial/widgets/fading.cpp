/*
 * Times the fades of the derived widgets. `Show` and `Hide` store curve, timing and callbacks,
 * then start a routine that passes the elapsed share to `Apply` once a frame. `Begin` comes before
 * those calls and `End` after them, with the finish callback last.
 */
#include "tutorial/widgets/fading.h"

#include "engine/templates/schema.h"

using engine::Time;

void TU_Fading::Describe(engine::Schema<TU_Fading>& schema) { HANDLERS(OnClick); }

void TU_Fading::Show(int curve, float duration, FuncOnClick on_click, FuncOnFinish on_finish) {
    SetPlayData(curve, duration, std::move(on_click), std::move(on_finish));
    object().SetActive(true);
    StartRoutine(Fade(Direction::In, /*disable=*/false));
}

void TU_Fading::Hide(int curve, float duration, bool disable, FuncOnClick on_click,
                     FuncOnFinish on_finish) {
    SetPlayData(curve, duration, std::move(on_click), std::move(on_finish));
    StartRoutine(Fade(Direction::Out, disable));
}

void TU_Fading::OnDisable() {
    onClick = onFinish = nullptr;
    needSkip = false;
}

void TU_Fading::SetPlayData(int curve, float duration, FuncOnClick on_click,
                            FuncOnFinish on_finish) {
    needSkip = false;
    ChooseCurves(curve);
    curveDuration = duration;
    startTime = Time::Unscaled();
    // The default goes through a virtual method, so a derived widget can refuse to be skipped.
    onClick = on_click ? std::move(on_click) : [this] { onClick_Default(); };
    onFinish = std::move(on_finish);
}

engine::Routine TU_Fading::Fade(Direction direction, bool disable) {
    Begin(direction);
    // A duration of zero or less passes over the loop and its division. With 0.5 seconds, `t` is
    // 0.2 after 0.1 seconds.
    for (float t = 0; t < 1 && !needSkip && curveDuration > 0;) {
        t = engine::Clamp01((Time::Unscaled() - startTime) / curveDuration);
        Apply(direction, t);
        co_await engine::NextFrame();
    }
    // A skipped or zero-length fade has not reached its last values yet.
    Apply(direction, 1);
    End(direction);

    // Copied first, because deactivation clears `onFinish` in `OnDisable`.
    const FuncOnFinish finish = onFinish;
    if (disable && DisablesFirst()) object().SetActive(false);
    TU_Scene::Call(finish);
    if (disable && !DisablesFirst()) object().SetActive(false);
}

void TU_AlphaFading::Describe(engine::Schema<TU_AlphaFading>& schema) {
    schema.Inherit<TU_Fading>();
    FIELDS(acs);
}
