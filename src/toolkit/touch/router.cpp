// Follows each pointer from its press to its release, and delivers what event_camera.h describes.
#include <map>

#include "engine/objects/time.h"
#include "engine/objects/world.h"
#include "engine/templates/schema.h"
#include "toolkit/layout/scroll_view.h"
#include "toolkit/touch/control.h"
#include "toolkit/touch/event_camera.h"

namespace toolkit {
namespace {

/// In layout units from the press: where a drag begins, and from where it is no longer a click.
constexpr float kDragThreshold = 10;
// Larger than the drag threshold, so a touch that has moved 20 units is dragging and can still end
// as a click.
constexpr float kClickThreshold = 36;
constexpr float kDoubleClickSeconds = 0.35f;

/// Calls the enabled controls of an active object.
void ToControls(const Ref<Object>& target, const std::function<void(Control&)>& call) {
    // By index, because a handler may add components.
    for (size_t i = 0; target && i < target->Components().size(); ++i) {
        // Looked up anew on each round, since a call may have changed the component list.
        auto* control = dynamic_cast<Control*>(target->Components()[i].get());
        if (control && control->IsActiveAndEnabled()) control->Guarded([&] { call(*control); });
    }
}

void Send(const Ref<Object>& target, std::string_view message,
          const engine::Argument& argument = {}) {
    if (target) target->Send(message, argument);
}

/// Whether drags on the object are its own business, and not a scroll view's.
bool TakesDrags(const Object& object) {
    const auto takes = [](const std::unique_ptr<Component>& component) {
        const auto* control = dynamic_cast<const Control*>(component.get());
        const engine::ComponentType* type = component->Type();
        return (control && control->UsesDrags()) || (type && type->FindHandler("OnDrag"));
    };
    // A DragForwarder on the object hands its drags to the scroll view, even if a component here
    // has a drag handler.
    return !object.Get<DragForwarder>() && std::ranges::any_of(object.Components(), takes);
}

// Turns the stream of input events into calls on controls and named messages. Each pressed pointer
// has a Gesture under its id from press to release, and a mouse without one only hovers. Touch
// data is copied to `current` before handlers run, because they read it through CurrentTouch. Keys
// and typed text go to `selected`, which each press sets.
class Router {
public:
    Touch current;
    Ref<Object> selected;

    void operator()(const engine::PointerEvent& event) {
        using enum engine::PointerEvent::Action;
        const auto held = gestures_.find(event.id);
        // Without a gesture, a move or a stray release counts as hovering.
        if (held == gestures_.end()) return event.action == Down ? Press(event) : Hover(event);

        // Runs for a release too, so a pointer that moved on its way up still delivers that last
        // step of the drag.
        Follow(held->second, event.position);
        if (event.action == Move) return;
        // The gesture leaves the map before any handler of the release runs, which frees the id
        // for a new press.
        Release(gestures_.extract(held).mapped());
        // A second press means that the first one's release was lost.
        if (event.action == Down) Press(event);
    }

    void operator()(const engine::WheelEvent& event) {
        const Object* over = TopAt(event.position);
        // The wheel goes to the view under the pointer, whatever is selected.
        if (ScrollView* view = over ? DragForwarder::ViewFor(*over) : nullptr)
            view->Wheel(event.notches);
    }

    void operator()(const engine::KeyEvent& event) {
        // Passes a copy of the reference, because a handler may select something else while the
        // loop is still using its target.
        ToControls(Ref(selected), [&](Control& control) { control.KeyPressed(event); });
    }

    void operator()(const engine::TextEvent& event) {
        ToControls(Ref(selected), [&](Control& control) { control.Typed(event); });
    }

    void Select(Ref<Object> object) {
        if (object == selected) return;
        // The new value is stored before anyone is told, so a handler that asks for the selection
        // sees it, and selecting the same object again returns at once. The old object hears
        // first.
        const Ref<Object> previous = std::exchange(selected, object);
        for (const auto& [target, is_selected] : {std::pair(previous, false), {object, true}}) {
            ToControls(target,
                       [state = is_selected](Control& control) { control.Selected(state); });
            Send(target, "OnSelect", is_selected);
        }
    }

private:
    struct Gesture {
        Touch touch;
        Ref<ScrollView> scrolls;
        bool dragging = false;
        bool may_click = true;
    };

    static Object* TopAt(Vec2 position) {
        const EventCamera* camera = EventCamera::Current();
        return camera ? camera->TopObjectAt(position) : nullptr;
    }

    static void Locate(Touch& touch, Vec2 position) {
        touch.position = position;
        touch.over = TopAt(position);
        // Without a camera the touch is over nothing and keeps its earlier world position.
        if (const EventCamera* camera = EventCamera::Current()) {
            touch.world_position = camera->ScreenToWorld(position);
        }
    }

    void Hover(const engine::PointerEvent& event) {
        // Other pointers do not hover.
        if (event.id != engine::kMousePointer) return;
        // Starts from an empty touch, so no pressed object or movement is left over from an
        // earlier gesture.
        current = {.id = event.id};
        Locate(current, event.position);
        SetHovered(current.over);
    }

    void SetHovered(Ref<Object> object) {
        if (object == hovered_) return;
        const Ref<Object> previous = std::exchange(hovered_, object);
        for (const auto& [target, over] : {std::pair(previous, false), {object, true}}) {
            ToControls(target, [state = over](Control& control) { control.Hovered(state); });
            Send(target, "OnHover", over);
        }
    }

    void Press(const engine::PointerEvent& event) {
        Gesture& gesture = gestures_[event.id];
        Touch& touch = gesture.touch;
        touch.id = event.id;
        Locate(touch, event.position);
        touch.pressed = touch.over;
        // Settled once at the press: the scroll view follows the whole gesture, or none of it if
        // the object takes drags itself.
        if (touch.pressed && !TakesDrags(*touch.pressed)) {
            gesture.scrolls = DragForwarder::ViewFor(*touch.pressed);
        }
        current = touch;
        // A press on nothing clears the selection.
        Select(touch.pressed);
        DeliverPress(gesture, true);
    }

    static void DeliverPress(const Gesture& gesture, bool down) {
        if (gesture.scrolls) gesture.scrolls->Press(down);
        ToControls(gesture.touch.pressed, [&](Control& control) { control.Pressed(down); });
        Send(gesture.touch.pressed, "OnPress", down);
    }

    void Follow(Gesture& gesture, Vec2 position) {
        Touch& touch = gesture.touch;
        if (position == touch.position) return;
        // Until the drag starts, no drag messages have been sent, so the pressed object counts as
        // the place it starts from. If the first step of the drag is already over another object,
        // the pressed one still gets its OnDragOut.
        const Ref<Object> was_over = gesture.dragging ? touch.over : touch.pressed;
        touch.delta = position - touch.position;
        touch.total_delta += touch.delta;
        Locate(touch, position);

        // The straight distance from the press, not the length of the path, converted from pixels
        // to layout units.
        const float distance = glm::length(touch.total_delta) * Root::UnitsPerPixel();
        // Once lost, the click does not come back: moving 40 units away and returning gives none.
        gesture.may_click &= distance <= kClickThreshold;
        const bool starts = !gesture.dragging && distance > kDragThreshold && touch.pressed;
        // The first step carries all movement since the press, so none is lost to the threshold.
        // At one unit per pixel, two moves of 6 pixels start the drag with a delta of 12.
        if (starts) touch.delta = touch.total_delta;
        gesture.dragging |= starts;
        current = touch;
        if (!gesture.dragging) return;

        if (starts) Send(touch.pressed, "OnDragStart");
        if (touch.over != was_over) {
            Send(was_over, "OnDragOut", touch.pressed);
            Send(touch.over, "OnDragOver", touch.pressed);
        }
        if (gesture.scrolls) gesture.scrolls->Drag();
        ToControls(touch.pressed, [](Control& control) { control.Dragged(); });
        Send(touch.pressed, "OnDrag", touch.delta);
    }

    void Release(Gesture gesture) {
        Touch& touch = gesture.touch;
        // What has appeared, vanished or been blocked since the last move counts too.
        Locate(touch, touch.position);
        current = touch;
        // Handlers can rely on this order: the drag ends, the press is lifted, and then comes the
        // drop or the click.
        if (gesture.dragging) Send(touch.pressed, "OnDragEnd");
        DeliverPress(gesture, false);
        // Released elsewhere, only a drag has an effect, as a drop. On the same object it may be a
        // click, and if both are null, a tap that missed.
        if (touch.over != touch.pressed) {
            if (gesture.dragging) Send(touch.over, "OnDrop", touch.pressed);
        } else if (gesture.may_click && touch.pressed) {
            Click(touch.pressed);
        } else if (gesture.may_click) {
            ReportMiss();
        }
        // Hovering stands still while the mouse is down, because Follow leaves it alone, so it
        // catches up here.
        if (touch.id == engine::kMousePointer) SetHovered(touch.over);
    }

    static void ReportMiss() {
        const EventCamera* camera = EventCamera::Current();
        if (camera && camera->on_missed_tap) camera->on_missed_tap();
    }

    void Click(const Ref<Object>& target) {
        const float now = engine::Time::Unscaled();
        const bool is_double = target == last_clicked_ && now - clicked_at_ < kDoubleClickSeconds;
        // Forgetting the target after a double click keeps a third from pairing with the second.
        // Clicks at 0, 0.2 and 0.4 seconds are single, double and single.
        last_clicked_ = is_double ? nullptr : target;
        clicked_at_ = now;
        // Named handlers first: a control's callback often closes the window, which mutes them.
        Send(target, "OnClick");
        ToControls(target, [](Control& control) { control.Clicked(); });
        if (is_double) Send(target, "OnDoubleClick");
    }

    std::map<int, Gesture> gestures_;
    Ref<Object> hovered_;
    Ref<Object> last_clicked_;
    float clicked_at_ = 0;
};

// One instance serves all pointers and backs the free functions below.
Router router;

void RouteInput() {
    // Events are handled in the order of the list, each picking its overload of the router's call
    // operator.
    for (const engine::InputEvent& event : engine::Input::Events()) std::visit(router, event);
}

// The variable exists for its initialiser, which adds the system during static initialisation.
[[maybe_unused]] const bool registered =
    engine::World::AddSystem(engine::World::Phase::Input, RouteInput);

}  // namespace

// Refers to the router's own touch, which later events overwrite; copy it to keep it.
const Touch& CurrentTouch() { return router.current; }

Object* Selected() { return router.selected.get(); }

void Select(Object* object) { router.Select(object); }

}  // namespace toolkit
