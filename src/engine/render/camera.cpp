/*
 * Keeps a roster of the running cameras and converts points between world, viewport and screen.
 * Viewport coordinates run from 0 to 1 across the camera's rectangle, and a third component
 * carries the distance along its view axis. `HalfExtent` gives the size of the view at a distance;
 * the projection, both conversions and the rays rest on it, so that they agree with each other.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/objects/footprint.h"
#include "engine/objects/roster.h"
#include "engine/objects/time.h"
#include "engine/render/screen.h"
#include "engine/templates/schema.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

Roster<Camera> running;
/// Counts the cameras that start and stop running, so that `Camera::Main` knows when to look again.
uint64_t running_changes = 0;

}  // namespace

// Solves for the distance along the ray. From height 10 straight down to a plane at height 0 with
// an upward normal, it is -10 / -1 = 10. A ray almost parallel to the plane, or a plane behind the
// origin, gives nothing.
std::optional<Vec3> Ray::HitPlane(Vec3 normal, Vec3 point) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < kTiny) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance < 0 ? std::nullopt : std::optional(origin + direction * distance);
}

void Camera::Describe(Schema<Camera>& schema) {
    FIELDS(depth, culling_mask, clear, background, viewport, field_of_view, orthographic_size,
           near_clip, far_clip);
    schema.Key<std::vector<int>>("layers",
                                 [](Camera& camera, const Node& layers, const ReadContext&) {
                                     // The list replaces the mask instead of adding to it, so an
                                     // empty list leaves no layer.
                                     camera.culling_mask = 0;
                                     for (const Node& layer : layers.Elements())
                                         camera.culling_mask |= MaskOf(ReadLayer(layer));
                                 });
    schema.Costs(kStillKind);
}
REGISTER_COMPONENT_AS(Camera, "camera");

void Camera::AddTo(Footprint& footprint) const { ++footprint.cameras; }

void Camera::OnEnable() {
    running.Enter(*this);
    ++running_changes;
}

void Camera::OnDisable() {
    running.Leave(*this);
    // `Main` keeps a bare pointer between calls; without this count it could hand out a camera
    // that has stopped.
    ++running_changes;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    cameras.reserve(running.Members().size());
    for (const Ref<Camera>& camera : running.Members()) cameras.push_back(camera.get());
    // Stable, so that cameras of equal depth keep their roster order.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Main() {
    // Effects ask for it every frame each, so that a walk of the cameras at each call would cost
    // what a field's effects are times its cameras: it is looked for once a frame, and again when
    // a camera starts or stops.
    static Camera* main = nullptr;
    static int64_t found_in_frame = -1;
    static uint64_t found_after = 0;
    // A missing camera is remembered as well. A tag or depth changed within the frame shows from
    // the next one, unless a camera starts or stops first.
    if (found_in_frame == Time::Frame() && found_after == running_changes) return main;
    found_in_frame = Time::Frame();
    found_after = running_changes;
    main = nullptr;
    for (const Ref<Camera>& camera : running.Members()) {
        // The lowest depth wins, and the first in the roster among equals.
        if (camera->object().tag == "MainCamera" && (!main || camera->depth < main->depth))
            main = camera.get();
    }
    return main;
}

Vec4 Camera::PixelRect() const {
    const Vec2 screen = Screen::Size();
    // At least one pixel each way, so that `ScreenToViewport` never divides by zero. A viewport of
    // (0.5, 0, 0.5, 1) on 1920 x 1080 gives (960, 0, 960, 1080).
    return {Vec2(viewport) * screen, glm::max(Vec2(viewport.z, viewport.w) * screen, 1.0f)};
}

Mat4 Camera::View() const {
    // The inverse of the object's placement: the translation applies first, then the conjugate
    // undoes the rotation. The object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(object().Rotation())),
                          -object().Position());
}

Mat4 Camera::Projection() const {
    if (!orthographic_size) {
        return glm::perspectiveLH_NO(glm::radians(field_of_view), Aspect(), near_clip, far_clip);
    }
    // An orthographic extent ignores the distance, so 0 will do.
    const Vec2 half = HalfExtent(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_clip, far_clip);
}

Vec2 Camera::HalfExtent(float distance) const {
    const float height =
        orthographic_size.value_or(distance * std::tan(glm::radians(field_of_view) / 2));
    // With a 60 degree field of view, distance 10 gives a half height of about 5.77. A height near
    // zero becomes `kTiny`, since `WorldToViewport` divides by it.
    return Vec2(Aspect(), 1) * (std::abs(height) < kTiny ? kTiny : height);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = View() * Vec4(point, 1);
    // Behind a perspective camera the extent is negative and the position comes out mirrored;
    // callers can tell by the negative z.
    return {Vec2(seen) / HalfExtent(seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = WorldToViewport(point);
    const Vec4 rect = PixelRect();
    return {rect.x + seen.x * rect.z, rect.y + seen.y * rect.w, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes `WorldToViewport`: 0.75 becomes 0.5, half of the way from the centre to the edge at
    // that distance.
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent(point.z), point.z);
    return object().Position() + object().Rotation() * seen;
}

Vec2 Camera::ScreenToViewport(Vec2 point) const {
    const Vec4 rect = PixelRect();
    return (point - Vec2(rect)) / Vec2(rect.z, rect.w);
}

Ray Camera::ViewportRay(Vec2 point) const {
    // Starts on the near plane and aims at the same viewport point on the far one, which also
    // suits orthographic cameras, whose rays are parallel.
    const Vec3 origin = ViewportToWorld({point, near_clip});
    return {origin, Normalized(ViewportToWorld({point, far_clip}) - origin)};
}

}  // namespace engine
