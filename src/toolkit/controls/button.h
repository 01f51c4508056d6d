// A control that calls a handler when it is clicked, and shows its state on a widget.
#pragma once

#include "toolkit/touch/control.h"
#include "toolkit/widgets/widget.h"

namespace toolkit {

/// Everything below it darkens while it is pressed, and while it is disabled unless that state has
/// a sprite or a colour of its own. A disabled button still keeps touches from what lies behind.
class Button final : public Control {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    Callback on_click;
    Callback on_press;

    State GetState() const;
    /// Unlike the component's, it also changes the look of an inactive button.
    void SetEnabled(bool enabled);

    /// A state without a sprite or colour of its own has the normal one.
    void SetSprite(State state, std::string_view name);
    void SetSprites(std::string_view name);
    void SetColor(State state, Color color);
    /// The widget that shows the state: its object's, unless the layout names another.
    Widget* Target() const;

    /// The factor for the colours of the widgets below it.
    float Shade() const;

    void Hovered(bool over) override;
    void Pressed(bool down) override;
    void Clicked() override { on_click(); }

    static void Describe(Schema<Button>& schema);

private:
    struct Look {
        std::optional<std::string> sprite;
        std::optional<Color> color;

        static void Describe(Schema<Look>& schema);
    };

    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    Look& LookOf(State state);
    void Refresh();

    Ref<Widget> target_;
    Look normal_, hover_, pressed_look_, disabled_;
    bool hovered_ = false, pressed_ = false;
};

}  // namespace toolkit
