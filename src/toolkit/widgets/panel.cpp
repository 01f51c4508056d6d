#include "toolkit/widgets/panel.h"

#include "engine/render/screen.h"
#include "engine/templates/schema.h"
#include "toolkit/placement.h"

namespace toolkit {
namespace {

engine::Roster<Panel> running;

}  // namespace

void Panel::Describe(Schema<Panel>& schema) {
    schema.Field("depth", &Panel::depth_);
    schema.Field("alpha", &Panel::alpha_);
    FIELDS(clip_size, clip_offset, clip_softness, render_queue);
    schema.Shorthand("depth");
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Panel, "panel");

int Panel::Depth() const {
    if (depth_) return *depth_;
    const Panel* parent = ParentPanel();
    return DepthUnder(parent, parent ? parent->Depth() : 0);
}

int Panel::DepthUnder(const Panel* parent, int parent_depth) const {
    if (depth_) return *depth_;
    // A root's panel is only the backdrop of the windows, which rest at 0.
    return parent && !parent->object().Get<Root>() ? parent_depth + 1 : 0;
}

void Panel::SetDepth(int depth) {
    // Fixing the nested depths first lets a caller shift every panel of a window in turn.
    for (Panel* panel : AllUnder(object())) panel->depth_ = panel->Depth();
    depth_ = depth;
}

void Panel::ShiftAll(const Object& root, int depths) {
    if (depths == 0) return;
    const std::vector<Panel*> panels = AllUnder(root);
    // Every depth is read before any is set: a panel without one follows its parent's.
    std::vector<int> now;
    now.reserve(panels.size());
    for (const Panel* panel : panels) now.push_back(panel->Depth());
    for (size_t i = 0; i < panels.size(); ++i) panels[i]->depth_ = now[i] + depths;
}

std::vector<Panel*> Panel::AllUnder(const Object& root) {
    // A walk of its own rather than the engine's generic one, which the layers above instantiate
    // too: a window of a thousand rows is walked at each push and pop of the window stack.
    std::vector<Panel*> panels;
    root.Search(engine::Include::Inactive, [&](const Object& object) {
        for (const auto& component : object.Components()) {
            if (auto* panel = dynamic_cast<Panel*>(component.get())) panels.push_back(panel);
        }
        return false;
    });
    return panels;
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

const std::vector<Ref<Panel>>& Panel::Running() { return running.Members(); }

void Panel::OnEnable() { running.Enter(*this); }

void Panel::OnDisable() { running.Leave(*this); }

void Root::Describe(Schema<Root>& schema) {
    schema.AfterReading(&Root::Prepare);
    schema.Costs(engine::kRunningKind);
}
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
