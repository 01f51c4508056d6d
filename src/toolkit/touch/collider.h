// The areas that take touches. Their object gets the messages of toolkit/touch/event_camera.h.
#pragma once

#include "toolkit/types.h"

namespace toolkit {

/// It takes none while it is disabled, clipped away or faded out entirely.
class Collider : public Component {
public:
    /// In local space.
    virtual Rect Bounds() const = 0;
    virtual bool Contains(Vec2 local_point) const { return Bounds().Contains(local_point); }

    /// The object's collider, or a new box that follows its widget.
    static Collider& Ensure(Object& object);
};

class BoxCollider final : public Collider {
public:
    /// Without a size, it follows its object's widget, or else its panel, or else the widgets
    /// below.
    std::optional<Vec2> size;
    Vec2 offset{0};
    /// Added on every side.
    float padding = 0;

    Rect Bounds() const override;

    static void Describe(Schema<BoxCollider>& schema);
};

class CircleCollider final : public Collider {
public:
    float radius = 50;
    Vec2 offset{0};

    Rect Bounds() const override { return Rect::Around(offset, Vec2(2 * radius)); }
    bool Contains(Vec2 point) const override { return glm::distance(point, offset) <= radius; }

    static void Describe(Schema<CircleCollider>& schema);
};

}  // namespace toolkit
