/*
 * Turns single actions of the tutorial's widgets into awaitable steps, which a lesson can string
 * together at its own pace. Functions that report their end through a callback are wrapped by
 * `Do`, so that the coroutine goes on when the callback is called. The widgets are shared through
 * Tools(), so whatever a step shows stays until another step hides it.
 */
#include "tutorial/scenarios/screen_lesson.h"

#include "tutorial/widgets/widgets.h"

namespace TUTO {
namespace {

constexpr float kNextShowSeconds = 0.3f, kNextHideSeconds = 0.2f;

}  // namespace

Routine ScreenLesson::HideTint() { return FadeOut(*Tools().ib_Tint, kCloseSeconds); }

Routine ScreenLesson::ShowAdviser(float seconds) {
    return Do([seconds](Action open) {
        TU_TBC& box = *Tools().tb_Character;
        TTool::SetPosition(box.object(), {0, kTalkY});
        box.Show(TU_Fading::kShowCurve, seconds, {}, open);
    });
}

Routine ScreenLesson::Say(int text_id) {
    return Do([text_id](Action typed) { TTool::Text_CharacterExplain(text_id, typed); });
}

Routine ScreenLesson::AwaitAdvisersNext() {
    return Do([](Action tapped) {
        // The button is moved to the adviser's box before it is shown, so it does not appear in
        // its former place.
        TTool::SetParent(*Tools().tb_Character->anc_Next, Tools().bt_Next->object());
        Tools().bt_Next->Show(TU_Fading::kShowCurve, kNextShowSeconds, tapped);
    });
}

Routine ScreenLesson::ClearAdviser() {
    Tools().tt_LeftSide->Hide();
    co_await FadeOut(*Tools().bt_Next, kNextHideSeconds);
}

Routine ScreenLesson::HideAdviser() { return FadeOut(*Tools().tb_Character, kCloseSeconds); }

Routine ScreenLesson::AwaitExplanationsNext() {
    // std::ref passes on the anchor itself; without it a wrapper may copy its argument.
    return Do(TTool::Open_NextButton, std::ref(*Tools().tb_Explain->anc_Next));
}

Routine ScreenLesson::ClearExplanation() {
    Tools().tt_Center->Hide();
    co_await Do(TTool::Click_NextButton);
}

Routine ScreenLesson::FadeOut(TU_Fading& widget, float seconds) {
    return Do(&TU_Fading::Hide, &widget, TU_Fading::kHideCurve, seconds, /*disable=*/true, nullptr);
}

}  // namespace TUTO
