/*
 * Answers where an object shows on screen, where a touch would reach it, and which texts are
 * visible. Both queries walk the flattened canvas through the current event camera and keep the
 * part of each item inside its panel's clip and the camera's view. Locate then probes points in
 * those areas until the camera's hit test returns a wanted object.
 */
#include "toolkit/query.h"

#include "toolkit/canvas.h"
#include "toolkit/text/markup.h"
#include "toolkit/touch/control.h"
#include "toolkit/touch/event_camera.h"
#include "toolkit/widgets/label.h"

namespace toolkit {
namespace {

/// Where an area is tried for a touch, as shares of its size.
constexpr Vec2 kProbes[] = {{0.5, 0.5}, {0.5, 0.2}, {0.5, 0.8}, {0.2, 0.5}, {0.8, 0.5},
                            {0.1, 0.1}, {0.9, 0.1}, {0.1, 0.9}, {0.9, 0.9}};

bool IsOrIsWithin(const Object& object, const Object& root) {
    return &object == &root || object.IsWithin(root);
}

/// Calls `visit(item, area)` for what shows, with its screen pixels.
void ForEachVisible(const Object* root, const auto& visit) {
    const EventCamera* events = EventCamera::Current();
    // Without a camera nothing counts as visible, which lets Locate use the camera unchecked after
    // its own visibility test.
    if (!events) return;
    const engine::Camera& camera = events->GetCamera();
    const Rect view{camera.ViewportToWorld({0, 0, 0}), camera.ViewportToWorld({1, 1, 0})};
    for (const CanvasPanel& panel : FlattenCanvas()) {
        for (const CanvasItem& item : panel.items) {
            if (root && !IsOrIsWithin(item.object(), *root)) continue;
            const Rect shown = item.WorldRect().Intersection(panel.clip.area).Intersection(view);
            if (shown.IsEmpty() || !(camera.culling_mask & engine::MaskOf(item.layer))) continue;
            visit(item,
                  Rect{camera.WorldToScreen({shown.min, 0}), camera.WorldToScreen({shown.max, 0})});
        }
    }
}

/// Its own touch area, or the control that it is a caption or an icon of.
const Object* TouchTarget(const Object& object) {
    if (object.Get<Collider>()) return &object;
    const Control* control = object.GetInParents<Control>();
    return control ? &control->object() : nullptr;
}

}  // namespace

Sighting Locate(const Object& object) {
    Sighting sighting;
    std::vector<Rect> areas;
    ForEachVisible(&object, [&](const CanvasItem& item, const Rect& area) {
        sighting.area = std::exchange(sighting.visible, true) ? sighting.area.Union(area) : area;
        if (item.collider) areas.push_back(area);
    });
    if (!sighting.visible) return sighting;
    // The union goes last, so areas with colliders are tried before it, and it serves alone when
    // there are none.
    areas.push_back(sighting.area);

    const EventCamera& camera = *EventCamera::Current();
    const Object* target = TouchTarget(object);
    // A touch on something below it will do only when none reaches the object itself.
    for (const bool exactly : {true, false}) {
        for (const Rect& area : exactly ? std::span(areas).first(1) : std::span(areas)) {
            for (const Vec2 probe : kProbes) {
                const Object* hit = camera.TopObjectAt(area.At(probe));
                // The exact pass takes the first area and wants the touch target itself, which may
                // be a control above the object. The second takes all areas and accepts the object
                // or anything below it. A null target fails the first pass, since hit is not null
                // by then.
                if (!hit || (exactly ? hit != target : !IsOrIsWithin(*hit, object))) continue;
                sighting.touch_point = area.At(probe);
                return sighting;
            }
        }
    }
    // No probe got through, so whatever is on top at the centre is reported and touch_point stays
    // as it was.
    sighting.covered_by = camera.TopObjectAt(sighting.area.Center());
    return sighting;
}

std::vector<std::string> VisibleTexts(const Object* root) {
    std::vector<std::string> texts;
    ForEachVisible(root, [&](const CanvasItem& item, const Rect&) {
        const auto* label = dynamic_cast<const Label*>(item.widget);
        if (!label || label->Text().empty()) return;
        texts.push_back(label->HasMarkup() ? StripTags(label->Text()) : label->Text());
    });
    return texts;
}

}  // namespace toolkit
