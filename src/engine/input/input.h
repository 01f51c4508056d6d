// What the player did since the last frame. The window posts the events, or a test does.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// The mouse is a finger with this id. Real fingers count from 1.
inline constexpr int kMousePointer = 0;

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End };

/// Positions are screen positions.
struct PointerEvent {
    enum class Action { Down, Move, Up };

    Action action = Action::Move;
    Vec2 position{0};
    int id = kMousePointer;
};
struct WheelEvent {
    Vec2 position{0};
    /// Positive away from the player.
    float notches = 0;
};
struct KeyEvent {
    Key key = Key::Back;
    bool shift = false;
};
/// Typed or pasted text.
struct TextEvent {
    std::string text;
    /// An input method is still putting it together; the next text event replaces it.
    bool composing = false;
};
using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent>;

class Input {
public:
    /// The next frame sees it.
    static void Post(InputEvent event);
    /// This frame's events, oldest first.
    static const std::vector<InputEvent>& Events();

    static bool WasPressed(Key key);
    /// Makes `WasPressed` false for the rest of the frame.
    static void Consume(Key key);

    /// Where the text that is being typed appears, for the input method; nothing while none is.
    static std::optional<Vec2> TypingAt();
    static void SetTypingAt(std::optional<Vec2> position);
};

}  // namespace engine
