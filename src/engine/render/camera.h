// Shows the objects of some layers in a part of the screen. It looks along its object's +z.
#pragma once

#include "core/named_enum.h"
#include "engine/objects/object.h"

namespace engine {

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;

    /// Where it meets the plane through `point`; nothing when that is behind it or parallel to it.
    std::optional<Vec3> HitPlane(Vec3 normal, Vec3 point = Vec3(0)) const;
};

/// What a camera wipes before it draws. `Color` wipes the depth too.
NAMED_ENUM(ClearMode, int, Color, Depth, Nothing);

/// Its object gets the messages "OnPreRender" and "OnPostRender" around each drawing.
class Camera final : public Component {
public:
    /// Cameras draw in rising order of depth.
    float depth = 0;
    LayerMask culling_mask = kAllLayers;
    ClearMode clear = ClearMode::Color;
    Color background{0, 0, 0, 1};
    /// Left, bottom, width and height, as shares of the screen.
    Vec4 viewport{0, 0, 1, 1};
    /// Vertical, in degrees.
    float field_of_view = 60;
    /// Half the height of the view. Setting it makes the camera orthographic.
    std::optional<float> orthographic_size;
    float near_clip = 0.3f;
    float far_clip = 1000;

    /// The running cameras, in drawing order.
    static std::vector<Camera*> All();
    /// The first of them that is tagged "MainCamera", or null. It is found again in each frame and
    /// whenever a camera starts or stops: a change of tag or depth alone shows in the next frame.
    static Camera* Main();

    /// The viewport in pixels.
    Vec4 PixelRect() const;
    float Aspect() const { return PixelRect().z / PixelRect().w; }
    Mat4 View() const;
    Mat4 Projection() const;

    /// In viewport and screen points, z is the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const {
        return ViewportToWorld({ScreenToViewport(point), point.z});
    }
    Vec2 ScreenToViewport(Vec2 point) const;
    /// These start on the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 point) const { return ViewportRay(ScreenToViewport(point)); }

    /// A camera draws every renderer in the world each frame.
    void AddTo(Footprint& footprint) const override;

    static void Describe(Schema<Camera>& schema);

private:
    template <typename>
    friend class Roster;

    void OnEnable() override;
    void OnDisable() override;
    /// Half the width and height of the view at that distance.
    Vec2 HalfExtent(float distance) const;

    size_t roster_place_ = 0;
};

}  // namespace engine
