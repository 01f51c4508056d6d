// The base of the toolkit's own components that react to touches and keys.
#pragma once

#include "engine/input/input.h"
#include "toolkit/types.h"

namespace toolkit {

/// Its object gets a collider if it has none. It hears of touches only while it is enabled, and
/// not through named messages, which leaves those names to the game's handlers.
class Control : public Component {
public:
    virtual void Hovered(bool) {}
    virtual void Pressed(bool) {}
    virtual void Clicked() {}
    virtual void Dragged() {}
    virtual void Selected(bool) {}
    virtual void Typed(const engine::TextEvent&) {}
    virtual void KeyPressed(const engine::KeyEvent&) {}
    /// One that does keeps the scroll view around it from scrolling.
    virtual bool UsesDrags() const { return false; }

    static void Describe(Schema<Control>& schema);

protected:
    void OnCreate() override { EnsureCollider(); }

private:
    void EnsureCollider();
};

}  // namespace toolkit
