/*
 * Registers the touch areas for templates and works out the box's rectangle, afresh on each call
 * so that it follows what it surrounds.
 */
#include "toolkit/touch/collider.h"

#include "engine/templates/schema.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/widget.h"

namespace toolkit {

// A collider of any kind counts, so a circle is kept.
Collider& Collider::Ensure(Object& object) {
    Collider* existing = object.Get<Collider>();
    return existing ? *existing : object.Add<BoxCollider>();
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
    FIELDS(size, offset, padding);
    schema.Shorthand("size");
    schema.Costs(engine::kStillKind);
}
REGISTER_COMPONENT_AS(BoxCollider, "touch_box");

Rect BoxCollider::Bounds() const {
    Rect rect;
    if (size) {
        rect = Rect::Around({0, 0}, *size);
    } else if (const Widget* widget = object().Get<Widget>()) {
        rect = widget->LocalRect();
    } else if (const Panel* panel = object().Get<Panel>()) {
        rect = panel->View();
    } else {
        rect = WidgetBounds(object());
    }
    // The offset shifts both corners, while padding pushes them apart: a 100 by 40 box with
    // padding 5 becomes 110 by 50.
    return {rect.min + offset - padding, rect.max + offset + padding};
}

void CircleCollider::Describe(Schema<CircleCollider>& schema) {
    FIELDS(radius, offset);
    schema.Shorthand("radius");
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(CircleCollider, "touch_circle");

}  // namespace toolkit
