/*
 * Collects posted events and hands them out a frame at a time. The first reader moves the posted
 * list into the current one, and the Layout phase clears that again, so events posted after the
 * move wait until then. Nothing here takes a lock.
 */
#include "engine/input/input.h"

#include <set>

#include "engine/objects/world.h"

namespace engine {
namespace {

std::vector<InputEvent> posted;
std::vector<InputEvent> current;
std::set<Key> pressed;
bool taken = false;
std::optional<Vec2> typing_at;

/// Input systems run in no fixed order, so whichever asks first takes the frame's events.
void TakePosted() {
    if (std::exchange(taken, true)) return;
    current = std::exchange(posted, {});
    for (const InputEvent& event : current) {
        if (const auto* key = std::get_if<KeyEvent>(&event)) pressed.insert(key->key);
    }
}

void EndFrame() {
    current.clear();
    pressed.clear();
    taken = false;
}

[[maybe_unused]] const bool registered = World::AddSystem(World::Phase::Input, TakePosted) &&
                                         World::AddSystem(World::Phase::Layout, EndFrame);

}  // namespace

void Input::Post(InputEvent event) { posted.push_back(std::move(event)); }

const std::vector<InputEvent>& Input::Events() {
    TakePosted();
    return current;
}

bool Input::WasPressed(Key key) {
    TakePosted();
    return pressed.contains(key);
}

// Only the set of pressed keys changes: the key's event stays in `Events`, for those who read the
// list.
void Input::Consume(Key key) { pressed.erase(key); }

std::optional<Vec2> Input::TypingAt() { return typing_at; }

void Input::SetTypingAt(std::optional<Vec2> position) { typing_at = position; }

}  // namespace engine
