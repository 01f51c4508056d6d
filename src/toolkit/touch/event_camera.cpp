/*
 * Finds the objects under a point of the screen. The point is projected onto the plane of the
 * interface, compared with the flattened canvas from the top down, and finally tested by each
 * collider in its object's local space. EnsureCamera must have run before any of this, since
 * GetCamera dereferences the camera without a check.
 */
#include "toolkit/touch/event_camera.h"

#include <ranges>

#include "engine/templates/schema.h"
#include "toolkit/canvas.h"

namespace toolkit {
namespace {

/// It draws after the cameras of the 3D scene.
constexpr float kCameraDepth = 10;
/// How far before and behind the widgets 3D objects may lie, in world units.
constexpr float kCameraReach = 10;

}  // namespace

void EventCamera::Describe(Schema<EventCamera>& schema) {
    FIELDS(event_mask);
    schema.Key<std::vector<int>>(
        "layers", [](EventCamera& self, const core::Node& layers, const engine::ReadContext&) {
            // This key may be read before the AfterReading step, so the camera has to be made
            // here. The mask then starts from 0, and the listed layers replace the default one.
            self.EnsureCamera();
            engine::LayerMask& mask = self.GetCamera().culling_mask = 0;
            for (const core::Node& layer : layers.Elements())
                mask |= engine::MaskOf(engine::ReadLayer(layer));
        });
    schema.AfterReading(&EventCamera::EnsureCamera);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(EventCamera, "event_camera");

void EventCamera::EnsureCamera() {
    // A camera that is already there keeps its own settings.
    if (object().Get<engine::Camera>()) return;
    engine::Camera& camera = object().Add<engine::Camera>();
    camera.depth = kCameraDepth;
    camera.clear = engine::ClearMode::Depth;
    camera.culling_mask = engine::MaskOf(engine::kUiLayer);
    camera.orthographic_size = Root::kReferenceSize.y * Root::kScale / 2;
    camera.near_clip = -kCameraReach;
    camera.far_clip = kCameraReach;
}

EventCamera* EventCamera::Current() {
    EventCamera* last = nullptr;
    for (const engine::Camera* camera : engine::Camera::All()) {
        EventCamera* events = camera->object().Get<EventCamera>();
        // Later matches overwrite earlier ones, so the last in the order of Camera::All() wins.
        if (events && events->IsActiveAndEnabled()) last = events;
    }
    return last;
}

Vec3 EventCamera::ScreenToWorld(Vec2 screen_position) const {
    const engine::Ray ray = GetCamera().ScreenRay(screen_position);
    // A ray that does not meet the plane falls back to its own origin.
    return ray.HitPlane(engine::kForward).value_or(ray.origin);
}

std::vector<Object*> EventCamera::ObjectsAt(Vec2 screen_position) const {
    // The viewport runs from 0 to 1 on both axes; a point outside it hits nothing.
    if (!Rect{{0, 0}, {1, 1}}.Contains(GetCamera().ScreenToViewport(screen_position))) return {};
    return ObjectsAt(ScreenToWorld(screen_position), event_mask);
}

std::vector<Object*> EventCamera::ObjectsAt(Vec3 point, engine::LayerMask layers) const {
    std::vector<Object*> objects;
    const std::vector<CanvasPanel> canvas = FlattenCanvas();
    // Panels and their items are both walked backwards, which puts the topmost object first.
    // TopObjectAt relies on that.
    for (const CanvasPanel& panel : canvas | std::views::reverse) {
        if (!panel.clip.area.Contains(point)) continue;
        for (const CanvasItem& item : panel.items | std::views::reverse) {
            // A layer must be in the requested mask and in the camera's culling mask.
            if (!item.collider || !(layers & GetCamera().culling_mask & engine::MaskOf(item.layer)))
                continue;
            // A coarse test in world space; the collider then decides on the exact shape, such as
            // a circle within its square.
            const Rect around = item.WorldRect();
            if (around.IsEmpty() || !around.Contains(point)) continue;
            Object& object = item.object();
            if (item.collider->Contains(object.ToLocal(point))) objects.push_back(&object);
        }
    }
    return objects;
}

Object* EventCamera::TopObjectAt(Vec2 screen_position) const {
    const std::vector<Object*> objects = ObjectsAt(screen_position);
    return objects.empty() ? nullptr : objects.front();
}

void PlaceOver(Object& widget, Vec3 point, const engine::Camera& world_camera,
               const engine::Camera& ui_camera) {
    // Viewport coordinates link the two cameras, and the depth seen by the world camera is
    // replaced by 0.
    PlaceInWorld(widget, ui_camera.ViewportToWorld({Vec2(world_camera.WorldToViewport(point)), 0}));
}

}  // namespace toolkit
