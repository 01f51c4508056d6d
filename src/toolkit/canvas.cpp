#include "toolkit/canvas.h"

#include <unordered_map>

#include "toolkit/controls/button.h"

namespace toolkit {
namespace {

/// Below this, a widget neither shows nor takes touches.
constexpr float kLeastAlpha = 0.002f;

Clip Narrowed(const Clip& outer, const Panel& panel) {
    if (!panel.Clips()) return outer;
    const engine::Mat4& to_world = panel.object().WorldMatrix();
    return {outer.area.Intersection(Transformed(panel.View(), to_world)),
            Transformed({{0, 0}, panel.clip_softness}, to_world).Size()};
}

}  // namespace

class CanvasWalk {
public:
    std::vector<CanvasPanel> panels;

    /// Whether an enabled panel lies above it. What each climb learns of the objects that it
    /// passes is kept, so that the panels of a field of thousands climb no more than the tree is
    /// high, and not once each.
    bool IsNested(const Panel& panel) {
        std::vector<const Object*> passed;
        bool nested = false;
        for (const Object* each = panel.object().Parent(); each; each = each->Parent()) {
            if (const auto known = panel_at_or_above_.find(each);
                known != panel_at_or_above_.end()) {
                nested = known->second;
                break;
            }
            passed.push_back(each);
            if (const Panel* above = each->Get<Panel>(); above && above->IsEnabled()) {
                nested = true;
                break;
            }
        }
        for (const Object* each : passed) panel_at_or_above_.emplace(each, nested);
        return nested;
    }

    /// `inherited` holds what the objects above pass down; its widget and collider are null.
    void Visit(const Object& object, CanvasItem inherited, size_t panel_index) {
        if (object.layer != engine::kDefaultLayer) inherited.layer = object.layer;
        if (const Panel* panel = object.Get<Panel>(); panel && panel->IsEnabled()) {
            // The panel above is the one that this walk passed last, whose depth it has already.
            const CanvasPanel* above = panel_index < panels.size() ? &panels[panel_index] : nullptr;
            const Clip outer = above ? above->clip : Clip{};
            const int depth = above ? panel->DepthUnder(above->panel, above->depth)
                                    : panel->DepthUnder(nullptr, 0);
            panel_index = panels.size();
            panels.push_back({panel, depth, Narrowed(outer, *panel)});
            inherited.alpha *= panel->Alpha();
            inherited.depth = 0;
        }
        if (!AddComponents(object, inherited, panels[panel_index].items)) return;
        for (int i = 0; i < object.ChildCount(); ++i) {
            const Object& child = *object.Child(i);
            if (child.IsActive()) Visit(child, inherited, panel_index);
        }
    }

private:
    /// False when the object has faded out.
    static bool AddComponents(const Object& object, CanvasItem& inherited,
                              std::vector<CanvasItem>& items) {
        const size_t first = items.size();
        for (const auto& component : object.Components()) {
            if (auto* widget = dynamic_cast<Widget*>(component.get())) {
                if (!widget->IsEnabled()) continue;
                inherited.alpha *= widget->Alpha();
                inherited.depth = widget->depth_.value_or(inherited.depth);
                items.push_back({.widget = widget});
            } else if (auto* collider = dynamic_cast<Collider*>(component.get())) {
                if (collider->IsEnabled()) items.push_back({.collider = collider});
            } else if (const auto* button = dynamic_cast<const Button*>(component.get())) {
                inherited.shade *= button->Shade();
            }
        }
        if (inherited.alpha < kLeastAlpha) {
            items.resize(first);
            return false;
        }
        for (CanvasItem& item : std::span(items).subspan(first)) {
            item = {item.widget,     item.collider,   inherited.depth,
                    inherited.layer, inherited.alpha, inherited.shade};
        }
        return true;
    }

    std::unordered_map<const Object*, bool> panel_at_or_above_;
};

Rect CanvasItem::WorldRect() const {
    return Transformed(widget ? widget->LocalRect() : collider->Bounds(), object().WorldMatrix());
}

std::vector<CanvasPanel> FlattenCanvas() {
    CanvasWalk walk;
    for (const Ref<Panel>& panel : Panel::Running()) {
        if (!walk.IsNested(*panel)) walk.Visit(panel->object(), {}, walk.panels.size());
    }
    std::ranges::stable_sort(walk.panels, {}, &CanvasPanel::depth);
    for (CanvasPanel& panel : walk.panels) {
        if (std::ranges::is_sorted(panel.items, {}, &CanvasItem::depth)) continue;
        std::ranges::stable_sort(panel.items, {}, &CanvasItem::depth);
    }
    return std::move(walk.panels);
}

}  // namespace toolkit
