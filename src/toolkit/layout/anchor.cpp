/*
 * Works out an object's position from the rectangle of the widget it follows, and with `stretch`
 * sizes its own widget first.
 */
#include "toolkit/layout/anchor.h"

#include "engine/templates/schema.h"

namespace toolkit {

void Anchor::Describe(Schema<Anchor>& schema) {
    OPTIONAL_FIELDS(target, side, offset, stretch);
    schema.Shorthand("side");
    // Each frame, and as it is switched on, it looks above it for the widget that it follows.
    schema.Costs(engine::Climbing(engine::kRunningKind, 12));
}
REGISTER_COMPONENT_AS(Anchor, "anchor");

void Anchor::Apply() {
    const Object* parent = object().Parent();
    const Widget* followed = target   ? target.get()
                             : parent ? parent->GetInParents<Widget>()
                                      : nullptr;
    if (!followed || !parent) return;

    Rect rect = followed->LocalRect();
    if (&followed->object() != parent) {
        const auto corners = followed->WorldCorners();
        // Opposite corners are brought into the parent's space, in which the object is placed.
        rect = {parent->ToLocal(corners[0]), parent->ToLocal(corners[2])};
    }
    Pivot point = side;
    if (Widget* own = object().Get<Widget>(); own && stretch) {
        rect = {rect.min + *stretch, rect.max - *stretch};
        own->SetSize(rect.Size());
        // The object's position is its widget's pivot, so that point of the shrunken rectangle is
        // used. Margins of 10 in a width of 400 leave 380.
        point = own->GetPivot();
    }
    PlaceAt(object(), rect.At(PivotOffset(point)) + offset);
}

}  // namespace toolkit
