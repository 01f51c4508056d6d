// The tutorial's overlay, and the operations on it that scenarios are made of. Positions are layout
// units from the middle of the screen.
#pragma once

#include <optional>

#include "toolkit/rect.h"
#include "tutorial/widget_holder.h"

namespace engine {
class AudioClip;
}

namespace TUTO {

class TTool : public WidgetHolder {
public:
    using Vec2 = engine::Vec2;
    using FuncOnClick = TU_Scene::FuncOnClick;
    using FuncOnFinish = TU_Scene::FuncOnFinish;

    /// Positions in `fxs`.
    enum Effect : int { kGoldGrant = 0, kCardGrant = 1, kDragHere = 3, kTapHere = 4 };
    /// A position in `se`.
    static constexpr int kCharacterSound = 6;
    /// In place of an effect of the sound manager.
    static constexpr int kSilent = -1;

    // Each calls back when its transition has ended, or its text is complete.
    static void Open_TintWindow(FuncOnFinish onFinish);
    static void Close_TintWindow(FuncOnFinish onFinish);
    static void Open_FocusWindow(Vec2 position, Vec2 size, FuncOnFinish onFinish);
    static void Close_FocusWindow(FuncOnFinish onFinish);
    static void Open_CharacterWindow(Vec2 position, FuncOnFinish onFinish);
    static void Text_CharacterExplain(int textID, FuncOnFinish onFinish);
    static void Text_CharacterExplain(const std::string& text, FuncOnFinish onFinish);
    static void Close_CharacterWindow(FuncOnFinish onFinish);
    static void Open_ExplainWindow(Vec2 position, FuncOnFinish onFinish);
    static void Text_SimpleExplain(int textID, FuncOnFinish onFinish);
    static void Close_ExplainWindow(FuncOnFinish onFinish);
    /// At once.
    static void Close_ExplainWindow();

    static void Open_NextButton(engine::Object& attachTo, FuncOnClick onClick);
    static void Click_NextButton(FuncOnFinish onFinish);
    /// Marks a place, and reports every tap on it.
    static void Show_PressThis(Vec2 position, Vec2 size, FuncOnClick onClick);
    /// Removes the mark with that effect of the sound manager, and goes on with `waitAction`.
    static void Click_PressThis(int seID, std::optional<engine::Routine> waitAction = {});
    /// Puts the tap-here mark, which `io_Box` holds, around the control beneath the box, so that
    /// it covers none of the control's texts.
    static void FrameTapHere();
    /// After a tap beside the lesson's way: the adviser calls, and what is to be tapped shakes.
    void PointOutTheWay();

    static void SetPosition(engine::Object& target, Vec2 position);
    static void SetScale(engine::Object& target, Vec2 scale);
    static void SetWidgetSize(toolkit::Widget& widget, Vec2 size);
    /// The middle of a widget elsewhere on the screen.
    static Vec2 PositionOf(const engine::Object& widget);

    static void PlaySE(int index);
    /// One of the adviser's three calls for attention, and one of the three of approval.
    static void PlaySE_A();
    static void PlaySE_E();

    void CleanUp() override;

    static void Describe(engine::Schema<TTool>& schema);

    static inline engine::Ref<TTool> Instance;

    engine::Ref<TU_Line> to_Line;
    /// The area that `io_Box` is dragged over.
    engine::Ref<TU_IOB> io_Target;
    /// At the upper edge of the battle's card bar.
    engine::Ref<engine::Object> tr_DeckBound;

private:
    void OnCreate() override { Instance = this; }
    /// The area of the control beneath the box, in the box's space, if it is a likely target.
    static std::optional<toolkit::Rect> TargetOf(const toolkit::Widget& box);
    engine::Routine Shake(engine::Ref<engine::Object> way);

    bool shaking_ = false;

    std::vector<std::shared_ptr<engine::AudioClip>> se;
};

}  // namespace TUTO
