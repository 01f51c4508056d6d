#include "app/developer/tutorial_tester.h"

#include "engine/input/input.h"
#include "engine/templates/schema.h"
#include "tutorial/tutorial_manager.h"

namespace {

bool WasTyped(std::string_view letter) {
    return std::ranges::any_of(engine::Input::Events(), [&](const engine::InputEvent& event) {
        const auto* typed = std::get_if<engine::TextEvent>(&event);
        return typed && typed->text == letter;
    });
}

}  // namespace

REGISTER_COMPONENT(Tester_TUO);

void Tester_TUO::Update() {
    // Letters arrive only while something is being typed.
    if (!engine::Input::TypingAt()) engine::Input::SetTypingAt(engine::Vec2(0));
    // Nothing is asked of the server: a finished account would be answered with a restart.
    if (WasTyped(" ")) {
        TUTO::TManager::Instance()->PlayTutorial(NetDefine::TUTORIAL_INDEX::OPENING, nullptr);
    } else if (WasTyped("a")) {
        TUTO::TManager::Instance()->StopTutorial();
    }
}
