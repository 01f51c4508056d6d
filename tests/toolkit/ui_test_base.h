// A fixture for tests of widgets and screens: an interface root, and a player's fingers and eyes.
#pragma once

#include "core/build_info.h"
#include "engine/window.h"
#include "tests/engine/world_test_base.h"
#include "toolkit/query.h"
#include "toolkit/toolkit.h"

/// Positions are layout units from the middle of the screen, y up.
class UiTest : public WorldTest {
protected:
    using Action = engine::PointerEvent::Action;

    UiTest() : ui(Build("{name: UI, ui_root: , children: [{event_camera: }]}")) {}

    /// Builds a layout under the root, and lets it start.
    engine::Object& Show(std::string_view yaml) {
        engine::Object& object = Build(yaml, &ui);
        RunFrames();
        return object;
    }

    /// The component of the first object with that name.
    template <typename T>
    static T& Named(std::string_view name) {
        const engine::Ref<engine::Object> object =
            engine::World::Find(name, engine::Include::Inactive);
        return *engine::Ref<T>(object->Get<T>());
    }

    static engine::Vec2 ToScreen(engine::Vec2 position) {
        return position / toolkit::Root::UnitsPerPixel() +
               engine::Vec2(engine::Screen::Size()) / 2.0f;
    }

    void Send(engine::InputEvent event) {
        engine::Input::Post(std::move(event));
        RunFrames();
    }
    void Pointer(Action action, engine::Vec2 position, int id = engine::kMousePointer) {
        Send(engine::PointerEvent{action, ToScreen(position), id});
    }
    void TapAt(engine::Vec2 position) {
        Pointer(Action::Down, position);
        Pointer(Action::Up, position);
    }
    /// Fails the test unless a touch can reach the active object of that name.
    void Tap(std::string_view name) {
        const engine::Object* object = engine::World::Find(name);
        ASSERT_TRUE(object) << "no active object is named " << name;
        const std::optional<engine::Vec2> point = toolkit::Locate(*object).touch_point;
        ASSERT_TRUE(point) << name << " cannot be touched";
        Send(engine::PointerEvent{Action::Down, *point});
        Send(engine::PointerEvent{Action::Up, *point});
    }
    /// Holding still before the release leaves no momentum.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, int frames_held = 0) {
        Pointer(Action::Down, from);
        for (int i = 1; i <= steps; ++i)
            Pointer(Action::Move, glm::mix(from, to, 1.0f * i / steps));
        RunFrames(frames_held);
        Pointer(Action::Up, to);
    }
    void Type(std::string text) { Send(engine::TextEvent{std::move(text)}); }
    void Press(engine::Key key) { Send(engine::KeyEvent{key}); }

    /// Draws the screen, and saves it as build/screens/<name>.png.
    engine::Image Capture(const std::string& name) {
        if (!window_) window_.emplace(engine::Window::Options{.offscreen = true});
        engine::Image image = window_->Capture();
        EXPECT_TRUE(image.SavePng(core::BuildFolder() / "screens" / (name + ".png")));
        return image;
    }

    engine::Object& ui;

private:
    std::optional<engine::Window> window_;
};
