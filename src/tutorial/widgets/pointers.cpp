/*
 * Moves a marker along a preset path and fades it out on request. `Glide` copies the chosen path
 * and curves, and `Update` then works out position and alpha from the time since `startTime`. Two
 * alphas are kept apart: `Update` sets that of the marker's sprite, while `FadeOut` sets that of
 * `wg_This`.
 */
#include "tutorial/widgets/pointers.h"

#include "engine/templates/schema.h"

using engine::Time;

namespace {

// Replaces shorter durations, so that the divisions by them stay valid.
constexpr float kShortestDuration = 0.001f;

}  // namespace

void TU_Pointer::Describe(engine::Schema<TU_Pointer>& schema) {
    FIELDS(wg_This, posList, transList, alphaList, hideList);
}

engine::Vec2 TU_Pointer::EndOf(int preset) const {
    const engine::Vec4& path = posList.at(preset);
    return {path.z, path.w};
}

void TU_Pointer::Glide(int preset, int curve, float duration) {
    startTime = Time::Unscaled();
    // Takes the first two components: a path of 10, 20, 30, 40 starts at 10, 20 and ends at 30,
    // 40.
    startPos = engine::Vec2(posList.at(preset));
    endPos = EndOf(preset);
    currentTransCurve = transList.at(curve);
    currentAlphaCurve = alphaList.at(curve);
    animDuration = std::max(duration, kShortestDuration);
    // The callback of an earlier hide must not report for this show.
    onFinish = nullptr;
    // An earlier hide may have left the object active but faded out.
    wg_This->SetAlpha(1);
    object().SetActive(true);
    Update();
}

void TU_Pointer::Update() {
    // Not clamped: 3 seconds into passes of 2 seconds gives 1.5, and the curves settle whether
    // that repeats or rests.
    const float passes = (Time::Unscaled() - startTime) / animDuration;
    const float share = engine::Clamp01(currentTransCurve.Evaluate(passes));
    engine::Object& marker = Marker().object();
    marker.SetLocalPosition({glm::mix(startPos, endPos, share), marker.LocalPosition().z});
    Marker().SetAlpha(currentAlphaCurve.Evaluate(passes));
}

void TU_Pointer::Hide(int curve, float duration, bool disable, TU_Scene::FuncOnFinish on_finish) {
    // `Update` reads this field too, which is why the path restarts.
    startTime = Time::Unscaled();
    currentHideCurve = hideList.at(curve);
    hideDuration = std::max(duration, kShortestDuration);
    onFinish = std::move(on_finish);
    StartRoutine(FadeOut(disable));
}

engine::Routine TU_Pointer::FadeOut(bool disable) {
    for (float t = 0; t < 1;) {
        t = engine::Clamp01((Time::Unscaled() - startTime) / hideDuration);
        wg_This->SetAlpha(currentHideCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    // Copied because `OnDisable` clears `onFinish` when the object is turned off.
    const TU_Scene::FuncOnFinish finish = onFinish;
    if (disable && DisablesFirst()) object().SetActive(false);
    TU_Scene::Call(finish);
    if (disable && !DisablesFirst()) object().SetActive(false);
}

void TU_AOC::Describe(engine::Schema<TU_AOC>& schema) {
    schema.Inherit<TU_Pointer>();
    FIELDS(sp_Circle);
}
REGISTER_COMPONENT(TU_AOC);

void TU_AOS::Describe(engine::Schema<TU_AOS>& schema) {
    schema.Inherit<TU_Pointer>();
    FIELDS(sp_Arrow);
}
REGISTER_COMPONENT(TU_AOS);
