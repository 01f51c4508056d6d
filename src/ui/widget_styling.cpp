/*
 * Applies colours, gray state, sprites and placeholders to an object's toolkit parts. No state is
 * kept between calls, and a part that is looked up but not found is passed over. Searches through
 * children include inactive ones, so that what is shown later already has the right look.
 */
#include "ui/widget_styling.h"

#include "data/client/text_container.h"
#include "toolkit/toolkit.h"
#include "ui/widgets/localize.h"

namespace QD::UI {
namespace {

using engine::Include;

void SetButtonColors(toolkit::Button& button, engine::Color color) {
    using enum toolkit::Button::State;
    for (const auto state : {Normal, Hover, Pressed}) button.SetColor(state, color);
    // White becomes (0.5, 0.5, 0.5, 0.5), half as bright and half as opaque, which sets a disabled
    // button apart from the other three states.
    button.SetColor(Disabled, color * engine::Color{0.5f, 0.5f, 0.5f, 0.5f});
}

}  // namespace

void SetWidgetColor(engine::Object& target, engine::Color col) {
    if (auto* button = target.Get<toolkit::Button>()) {
        SetButtonColors(*button, col);
    } else if (auto* widget = target.Get<toolkit::Widget>()) {
        widget->SetColor(col);
    }
}

void SetWidgetColorAll(engine::Object& target, engine::Color col) {
    for (auto* widget : target.GetAllInChildren<toolkit::Widget>(Include::Inactive))
        widget->SetColor(col);
    // A second pass, so an object with both a widget and a button gets both coloured, where
    // `SetWidgetColor` stops at the button.
    for (auto* button : target.GetAllInChildren<toolkit::Button>(Include::Inactive))
        SetButtonColors(*button, col);
}

void SetGraySprite(toolkit::Sprite& sprite, bool isGray) { sprite.SetGray(isGray); }

void SetGraySpriteAll(engine::Object& target, bool isGray) {
    for (auto* sprite : target.GetAllInChildren<toolkit::Sprite>(Include::Inactive))
        sprite->SetGray(isGray);
}

void SetUIButtonSprite(toolkit::Button& button, const std::string& spriteName) {
    button.SetSprites(spriteName);
}

void SetUIButtonSprite(toolkit::Sprite& buttonSprite, const std::string& spriteName) {
    buttonSprite.SetName(spriteName);
}

void SetDefaultTextToInput(toolkit::TextInput& input) {
    const auto* label = input.object().GetInChildren<toolkit::Label>(Include::Inactive);
    // Without a label, or a `NULocalize` on the label's object, the input keeps its current
    // placeholder.
    const auto* localize = label ? label->object().Get<NULocalize>() : nullptr;
    if (localize) input.SetPlaceholder(CiTextContainer::Get(localize->key));
}

}  // namespace QD::UI
