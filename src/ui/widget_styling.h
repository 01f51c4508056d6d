// Changes the colours, sprites and placeholders of widgets.
#pragma once

#include <string>

#include "engine/math/math.h"

namespace engine {
class Object;
}
namespace toolkit {
class Button;
class Sprite;
class TextInput;
}  // namespace toolkit

namespace QD::UI {

/// Colours the object's button, or its widget when it has no button.
void SetWidgetColor(engine::Object& target, engine::Color col);
void SetWidgetColorAll(engine::Object& target, engine::Color col);
void SetGraySprite(toolkit::Sprite& sprite, bool isGray);
void SetGraySpriteAll(engine::Object& target, bool isGray);
void SetUIButtonSprite(toolkit::Button& button, const std::string& spriteName);
void SetUIButtonSprite(toolkit::Sprite& buttonSprite, const std::string& spriteName);
/// Makes the localised text of the input's label its placeholder.
void SetDefaultTextToInput(toolkit::TextInput& input);

}  // namespace QD::UI
