#include "toolkit/canvas.h"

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

    /// `inherited` holds what the objects above pass down; its widget and collider are null.
    void Visit(const Object& object, CanvasItem inherited, size_t panel_index) {
        if (object.layer != engine::kDefaultLayer) inherited.layer = object.layer;
        if (const Panel* panel = object.Get<Panel>(); panel && panel->IsEnabled()) {
            const Clip outer = panel_index < panels.size() ? panels[panel_index].clip : Clip{};
            panel_index = panels.size();
            panels.push_back({panel, panel->Depth(), Narrowed(outer, *panel)});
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
};

Rect CanvasItem::WorldRect() const {
    return Transformed(widget ? widget->LocalRect() : collider->Bounds(), object().WorldMatrix());
}

std::vector<CanvasPanel> FlattenCanvas() {
    CanvasWalk walk;
    for (const Ref<Panel>& panel : Panel::Running()) {
        if (!panel->ParentPanel()) walk.Visit(panel->object(), {}, walk.panels.size());
    }
    std::ranges::stable_sort(walk.panels, {}, &CanvasPanel::depth);
    for (CanvasPanel& panel : walk.panels) {
        if (std::ranges::is_sorted(panel.items, {}, &CanvasItem::depth)) continue;
        std::ranges::stable_sort(panel.items, {}, &CanvasItem::depth);
    }
    return std::move(walk.panels);
}

}  // namespace toolkit
