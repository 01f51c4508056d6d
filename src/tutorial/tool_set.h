// The tutorial's overlay, and the steps that scenarios are made of. Positions are layout units
// from the middle of the screen.
#pragma once

#include "tutorial/widgets/overlay_widgets.h"
#include "tutorial/widgets/touch_box.h"

namespace TUTO {

class TTool : public engine::Component {
public:
    using Routine = engine::Routine;
    using Vec2 = engine::Vec2;

    /// Positions in `fxs`.
    enum Effect { kGoldGrant, kCardGrant, kDragHere, kTapHere };

    static constexpr float kTalkY = -125;
    static constexpr Vec2 kButtonSize{200, 200};
    static constexpr int kSilent = -1;

    // Whole steps
    /// The adviser says each text on a tinted screen, and waits for "next" after it.
    Routine Talk(std::vector<std::string> texts, float y = kTalkY);
    Routine Talk(int text_id, float y = kTalkY);
    /// Explains a rectangle of the screen, and waits for "next".
    Routine Focus(Vec2 position, Vec2 size, float box_y, int text_id);
    /// Waits for a tap on a marked place.
    Routine PressThis(Vec2 position, Vec2 size = kButtonSize);

    // Their parts
    Routine Open_TintWindow();
    Routine Close_TintWindow();
    Routine Open_CharacterWindow(float y);
    Routine Close_CharacterWindow();
    Routine Open_FocusWindow(Vec2 position, Vec2 size);
    /// Explains the open focus, waits for "next", and closes it.
    Routine ExplainFocus(float box_y, int text_id);
    /// Opens the explanation box, which stays open, and types the text.
    Routine Open_ExplainWindow(float y, int text_id);
    Routine Text_SimpleExplain(int text_id);
    Routine Close_ExplainWindow();
    void Close_ExplainWindowAtOnce();
    void Show_PressThis(Vec2 position, Vec2 size, std::function<void()> on_click);
    /// `sound` is an effect of the sound manager, or `kSilent`.
    void Click_PressThis(int sound);

    void AttachFX(Effect effect, engine::Object& parent);
    void DetachFX(Effect effect);
    /// The middle of a widget elsewhere on the screen.
    Vec2 PositionOf(const engine::Object& widget) const;
    /// Hides everything at once.
    void CleanUp();

    static void Describe(engine::Schema<TTool>& schema);

    engine::Ref<TU_TextBox> tb_Character;
    engine::Ref<TU_Pointer> ao_Circle, ao_Screen;
    /// What the player taps or drags, and the area that it is dragged over.
    engine::Ref<TU_IOB> io_Box, io_Target;
    engine::Ref<TU_DropTarget> to_Spot, to_Line;
    /// At the upper edge of the battle's card bar.
    engine::Ref<engine::Object> tr_DeckBound;

private:
    Routine AwaitNextButton(const TU_TextBox& box);

    engine::Ref<TU_IBT> ib_Tint;
    engine::Ref<TU_IBF> ib_Focus;
    engine::Ref<TU_TextBox> tb_Explain;
    engine::Ref<TU_BTN> bt_Next;
    engine::Ref<engine::Object> tr_FXParent;
    std::vector<engine::Ref<engine::Object>> fxs;
};

}  // namespace TUTO
