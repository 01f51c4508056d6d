// Turns pointer events into messages to the object whose collider lies on top.
//
// Any component gets them by listing a handler of that name:
//
//     OnPress(bool)         down, and up on the same object wherever the touch ends
//     OnClick(), OnDoubleClick()    after the release of a touch that hardly moved
//     OnDragStart(), OnDrag(Vec2 pixels), OnDragEnd()    on the pressed object
//     OnDragOver(Ref<Object> dragged), OnDragOut(Ref<Object> dragged)    on what a drag crosses
//     OnDrop(Ref<Object> dragged)   after the release, and never where the touch began
//     OnHover(bool), OnSelect(bool)
#pragma once

#include "engine/render/camera.h"
#include "toolkit/types.h"

namespace toolkit {

struct Touch {
    int id = 0;
    /// In screen pixels.
    Vec2 position{0};
    /// The last step, and all of them since the press.
    Vec2 delta{0}, total_delta{0};
    /// Where it is on the plane of the interface.
    Vec3 world_position{0};
    Ref<Object> pressed;
    /// What it is on now.
    Ref<Object> over;
};

/// The touch that is being delivered, or else the last one that was.
const Touch& CurrentTouch();

/// The object last pressed; a selected text input gets the keys.
Object* Selected();
void Select(Object* object);

/// It gives its object an orthographic camera, unless that has a camera already.
class EventCamera final : public Component {
public:
    /// Touches reach the layers that are in this mask and that the camera shows. A widget on the
    /// default layer counts as being on its parent's, and at the top on "UI".
    engine::LayerMask event_mask = engine::kAllLayers;
    /// Called after a tap that no object took.
    Callback on_missed_tap;

    /// The running one that draws last, or null.
    static EventCamera* Current();

    engine::Camera& GetCamera() const { return *object().Get<engine::Camera>(); }
    Vec3 ScreenToWorld(Vec2 screen_position) const;
    /// Every object with a collider there that takes touches, the top one first.
    std::vector<Object*> ObjectsAt(Vec2 screen_position) const;
    Object* TopObjectAt(Vec2 screen_position) const;
    /// The same at a point of the interface's plane, for these layers whether or not they take
    /// touches now.
    std::vector<Object*> ObjectsAt(Vec3 point, engine::LayerMask layers) const;

    static void Describe(Schema<EventCamera>& schema);

private:
    void OnCreate() override { EnsureCamera(); }
    void EnsureCamera();
};

/// Moves a widget's object to where `world_camera` shows `point`, as `ui_camera` sees it.
void PlaceOver(Object& widget, Vec3 point, const engine::Camera& world_camera,
               const engine::Camera& ui_camera);

}  // namespace toolkit
