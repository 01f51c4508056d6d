#include "toolkit/widgets/panel.h"

#include "engine/render/screen.h"
#include "engine/templates/schema.h"
#include "toolkit/placement.h"

namespace toolkit {
namespace {

std::vector<Ref<Panel>> running;

}  // namespace

void Panel::Describe(Schema<Panel>& schema) {
    schema.Field("depth", &Panel::depth_);
    schema.Field("alpha", &Panel::alpha_);
    FIELDS(clip_size, clip_offset, clip_softness, render_queue);
    schema.Shorthand("depth");
}
REGISTER_COMPONENT_AS(Panel, "panel");

int Panel::Depth() const {
    if (depth_) return *depth_;
    const Panel* parent = ParentPanel();
    // A root's panel is only the backdrop of the windows, which rest at 0.
    return parent && !parent->object().Get<Root>() ? parent->Depth() + 1 : 0;
}

void Panel::SetDepth(int depth) {
    // Fixing the nested depths first lets a caller shift every panel of a window in turn.
    for (Panel* panel : object().GetAllInChildren<Panel>(engine::Include::Inactive)) {
        panel->depth_ = panel->Depth();
    }
    depth_ = depth;
}

Rect Panel::View() const {
    return Clips() ? Rect::Around(clip_offset, clip_size)
                   : Rect::Around({0, 0}, Root::kReferenceSize);
}

std::array<Vec3, 4> Panel::WorldCorners() const { return CornersInWorld(View(), object()); }

Panel* Panel::ParentPanel() const {
    for (const Object* each = object().Parent(); each; each = each->Parent()) {
        if (Panel* panel = each->Get<Panel>(); panel && panel->IsEnabled()) return panel;
    }
    return nullptr;
}

const std::vector<Ref<Panel>>& Panel::Running() { return running; }

void Panel::OnEnable() { running.emplace_back(this); }

void Panel::OnDisable() { std::erase(running, Ref<Panel>(this)); }

void Root::Describe(Schema<Root>& schema) { schema.AfterReading(&Root::Prepare); }
REGISTER_COMPONENT_AS(Root, "ui_root");

void Root::Prepare() {
    const Object* parent = object().Parent();
    const bool is_nested = parent && parent->GetInParents<Root>();
    object().SetLocalScale(Vec3(is_nested ? 1 : kScale));
    object().GetOrAdd<Panel>();
}

float Root::UnitsPerPixel() {
    const Vec2 units = kReferenceSize / Vec2(engine::Screen::Size());
    return std::max(units.x, units.y);
}

}  // namespace toolkit
