// The single steps of the lessons that a lobby screen starts. Their talks have a pace of their own
// and may run over several texts, so they are not made of whole patterns.
#pragma once

#include "tutorial/scenario.h"
#include "tutorial/widgets/fading.h"

namespace TUTO {

class ScreenLesson : public TBase {
protected:
    static Routine ShowTint() { return Do(TTool::Open_TintWindow); }
    static Routine HideTint();

    // The adviser's box
    static Routine ShowAdviser(float seconds = 0.5f);
    static Routine Say(int text_id);
    static Routine AwaitAdvisersNext();
    /// Takes the text and the next button away.
    static Routine ClearAdviser();
    static Routine HideAdviser();

    // The explanation box, which `CloseExplanation` closes
    static Routine ShowExplanation(float y) { return Do(TTool::Open_ExplainWindow, Vec2(0, y)); }
    static Routine Write(int text_id) { return Do(TTool::Text_SimpleExplain, text_id); }
    static Routine AwaitExplanationsNext();
    static Routine ClearExplanation();

    static Routine ShowFocus(Vec2 position, Vec2 size) {
        return Do(TTool::Open_FocusWindow, position, size);
    }
    static Routine HideFocus() { return Do(TTool::Close_FocusWindow); }

    static constexpr float kCloseSeconds = 0.3f;

private:
    static Routine FadeOut(TU_Fading& widget, float seconds);
};

}  // namespace TUTO
