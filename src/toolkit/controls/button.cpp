/*
 * Turns touches and enabling into one of four states and puts that state's sprite and colour on a
 * target widget. The callbacks and setters change the stored flags or looks and then call Refresh,
 * which works the appearance out anew from them. Shade gives a separate darkening factor, computed
 * on demand.
 */
#include "toolkit/controls/button.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/sprite.h"

namespace toolkit {
namespace {

constexpr float kPressedShade = 0.7f;
constexpr float kDisabledShade = 0.5f;

}  // namespace

void Button::Look::Describe(Schema<Look>& schema) { FIELDS(sprite, color); }

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Control>();
    FIELDS(on_click, on_press);
    schema.OptionalField("target", &Button::target_);
    schema.Field("normal", &Button::normal_);
    schema.Field("hover", &Button::hover_);
    schema.Field("pressed", &Button::pressed_look_);
    schema.Field("disabled", &Button::disabled_);
    schema.Shorthand("on_click");
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Button, "button");

Button::State Button::GetState() const {
    // Disabled wins over pressed, and pressed over hover.
    if (!IsEnabled()) return State::Disabled;
    return pressed_ ? State::Pressed : hovered_ ? State::Hover : State::Normal;
}

Button::Look& Button::LookOf(State state) {
    // Indexed by the value of State, so the two orders must agree.
    Look* const looks[] = {&normal_, &hover_, &pressed_look_, &disabled_};
    return *looks[static_cast<int>(state)];
}

void Button::SetEnabled(bool enabled) {
    Control::SetEnabled(enabled);
    Refresh();
}

void Button::SetSprite(State state, std::string_view name) {
    LookOf(state).sprite = name;
    Refresh();
}

void Button::SetSprites(std::string_view name) {
    normal_.sprite = hover_.sprite = pressed_look_.sprite = disabled_.sprite = name;
    Refresh();
}

void Button::SetColor(State state, Color color) {
    LookOf(state).color = color;
    Refresh();
}

Widget* Button::Target() const { return target_ ? target_.get() : object().Get<Widget>(); }

float Button::Shade() const {
    // A look of its own replaces the darkening only for the disabled state; a pressed look is
    // still darkened.
    if (!IsEnabled()) return disabled_.sprite || disabled_.color ? 1 : kDisabledShade;
    return pressed_ ? kPressedShade : 1;
}

void Button::Hovered(bool over) {
    hovered_ = over;
    Refresh();
}

void Button::Pressed(bool down) {
    pressed_ = down;
    Refresh();
    // Comes last, so that the handler finds the state and the look already updated.
    if (down) on_press();
}

void Button::OnCreate() {
    Control::OnCreate();
    Refresh();
}

void Button::OnDisable() {
    // Otherwise the button would still look pressed or hovered when it is enabled again.
    hovered_ = pressed_ = false;
    Refresh();
}

void Button::Refresh() {
    Widget* target = Target();
    if (!target) return;
    const Look& look = LookOf(GetState());

    // The target's own look becomes the normal one when another state first replaces it.
    if (look.color && !normal_.color) normal_.color = target->GetColor();
    // With only a hover colour set, the first hover stores the target's colour as the normal one,
    // and leaving puts it back. With neither set, the target keeps its colour.
    if (const auto& color = look.color ? look.color : normal_.color) target->SetColor(*color);

    auto* sprite = dynamic_cast<Sprite*>(target);
    if (!sprite) return;
    if (look.sprite && !normal_.sprite) normal_.sprite = sprite->Name();
    if (const auto& name = look.sprite ? look.sprite : normal_.sprite) sprite->SetName(*name);
}

}  // namespace toolkit
