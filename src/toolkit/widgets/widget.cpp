/*
 * Gives widgets their layout fields, depth and local area, keeps their quads between frames, and
 * measures the bounds of a tree of them. `QuadsFor` lets the widget prepare itself, then calls its
 * `BuildQuads` only if the conditions differ from those of the last complete build.
 */
#include "toolkit/widgets/widget.h"

#include "engine/templates/schema.h"
#include "toolkit/drawing/atlas.h"
#include "toolkit/widgets/panel.h"

namespace toolkit {
namespace {

void AddBounds(std::optional<Rect>& bounds, const Object& object, const engine::Mat4& to_space,
               bool is_root) {
    const auto add = [&](const Rect& local) {
        const Rect rect = Transformed(local, to_space);
        if (!local.IsEmpty()) bounds = bounds ? bounds->Union(rect) : rect;
    };
    // A clipping panel counts as its view, and nothing below it is visited. The exception is a
    // panel measured in its own space, where the extent of its content is wanted.
    if (const Panel* panel = object.Get<Panel>(); panel && panel->Clips() && !is_root) {
        return add(panel->View());
    }
    if (const Widget* widget = object.Get<Widget>(); widget && widget->IsEnabled()) {
        add(widget->LocalRect());
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.Child(i);
        if (child.IsActive()) AddBounds(bounds, child, to_space * LocalMatrix(child), false);
    }
}

}  // namespace

void Widget::Describe(Schema<Widget>& schema) {
    schema.Field("size", &Widget::size_);
    schema.Field("pivot", &Widget::pivot_);
    schema.Field("color", &Widget::color_);
    schema.Field("depth", &Widget::depth_);
    schema.Key<float>("width",
                      [](Widget& widget, const core::Node& node, const engine::ReadContext&) {
                          widget.SetWidth(node.As<float>());
                      });
    schema.Key<float>("alpha",
                      [](Widget& widget, const core::Node& node, const engine::ReadContext&) {
                          widget.SetAlpha(node.As<float>());
                      });
    schema.Shorthand("size");
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Widget, "widget");

void Widget::SetColor(Color color) {
    // A change of alpha alone keeps the quads: red at alpha 1 and red at 0.5 compare as equal
    // here.
    if (color.WithAlpha(1) != color_.WithAlpha(1)) Invalidate();
    color_ = color;
}

int Widget::Depth() const {
    for (const Object* each = &object(); each; each = each->Parent()) {
        // The object's own turn uses `this`, since `Get` could return another widget on it. A
        // widget without a depth takes 5 from a parent with 5, but 0 if a panel without a widget
        // depth lies between them.
        const Widget* widget = each == &object() ? this : each->Get<Widget>();
        if (widget && widget->depth_) return *widget->depth_;
        if (each->Get<Panel>()) break;
    }
    return 0;
}

Rect Widget::LocalRect() const {
    const Vec2 size = Size();
    // With a size of (200, 100) and a pivot offset of (0.5, 0.5), the area runs from (-100, -50)
    // to (100, 50): the pivot is the origin.
    const Vec2 corner = -size * PivotOffset(pivot_);
    return {corner, corner + size};
}

std::array<Vec3, 4> Widget::WorldCorners() const { return CornersInWorld(LocalRect(), object()); }

std::optional<int> Widget::RenderQueue() {
    // Asking for the queue also marks the widget, so this is no plain getter.
    stands_alone_ = true;
    return render_queue_;
}

const Quads& Widget::QuadsFor(Conditions conditions) {
    // This must precede the comparison: a label may lay itself out here and invalidate its quads.
    BeforeDrawing();
    if (built_for_ != conditions) {
        quads_.clear();
        const Atlas& atlas = Atlas::Instance();
        // Only a count that grows during this build matters. The incomplete quads are still
        // returned for now.
        const uint64_t put_off = atlas.PutOffGlyphs();
        BuildQuads(quads_, conditions.pixels_per_unit);
        // What lacks glyphs that the atlas put off is built again in the next frame.
        built_for_ = atlas.PutOffGlyphs() == put_off ? conditions : Conditions{};
    }
    return quads_;
}

std::optional<Rect> WidgetBounds(const Object& root, const Object& space) {
    // Local placements are exact, and still tell sizes while an ancestor is scaled to nothing.
    engine::Mat4 to_space(1);
    if (root.IsWithin(space)) {
        // Each step puts the parent's matrix on the left, so a point passes through `root`'s own
        // placement first. `space`'s own is left out.
        for (const Object* each = &root; each != &space; each = each->Parent()) {
            to_space = LocalMatrix(*each) * to_space;
        }
    } else if (&root != &space) {
        to_space = glm::inverse(space.WorldMatrix()) * root.WorldMatrix();
    }
    std::optional<Rect> bounds;
    AddBounds(bounds, root, to_space, &root == &space);
    return bounds;
}

}  // namespace toolkit
