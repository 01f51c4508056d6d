/*
 * Scrolls a ring of items through a fixed centre at y = 0. Each movement goes through ScrollDelta,
 * which finds the item nearest the centre and lays the others out around it. Drags move the ring
 * and gather momentum; after release LateUpdate lets it coast, then starts a spring to the closest
 * item. Update runs that spring and reports the focused item when it arrives.
 */
#include "ui/widgets/wheel.h"

#include "engine/render/screen.h"
#include "engine/templates/schema.h"
#include "list_items/cards/wheel_card.h"
#include "toolkit/motion/spring.h"
#include "toolkit/widgets/panel.h"
#include "toolkit/widgets/widget.h"
#include "ui/widgets/momentum.h"

namespace {

constexpr float kDragShare = 0.2f;
// A spring counts as arrived when the item is less than this far from the centre.
constexpr float kCentered = 0.1f;
constexpr int kDepthPerPlace = 10;
/// An item this many places from the centre cannot be seen.
constexpr int kFadePlaces = 5;

}  // namespace

void NU_ScrollView::Describe(engine::Schema<NU_ScrollView>& schema) {
    FIELDS(Length, Height, ItemDownScale, UseScale, momentumAmount, springStrength, springMomentum,
           ItemList);
    HANDLERS(OnPress, OnDrag);
}
REGISTER_COMPONENT(NU_ScrollView);

void NU_ScrollView::OnCreate() {
    screenDelta = toolkit::Root::kReferenceSize.y / engine::Screen::Height() * kDragShare;
}

void NU_ScrollView::ScrollDelta(float delta) {
    if (ItemList.empty()) return;
    MoveCenterItem(delta);
    ArrangeRing();
}

// Only an item that ends up within half a Height of the centre is moved here; it becomes the
// anchor from which ArrangeRing places the rest.
void NU_ScrollView::MoveCenterItem(float delta) {
    closeIndex = 0;
    closePosY = 0;
    for (int i = 0; i < core::Count(ItemList); ++i) {
        engine::Object& item = ItemList[i]->object();
        const float y = item.LocalPosition().y + delta;
        if (std::abs(y) < Height / 2) {
            closeIndex = i;
            closePosY = y;
            item.SetLocalPosition({item.LocalPosition().x, y, 0});
        }
        if (!UseScale) continue;
        // With a Length of 500, an item 100 from the centre is scaled to 0.8; ItemDownScale is the
        // lower limit.
        const float scale = std::max((Length - std::abs(y)) / Length, ItemDownScale);
        item.SetLocalScale({scale, scale, 1});
    }
}

void NU_ScrollView::ArrangeRing() {
    const int count = core::Count(ItemList);
    const float x = ItemList.back()->object().LocalPosition().x;
    for (int i = 0; i < count; ++i) {
        const int place = i - count / 2;
        // Adding `count` keeps the index from going negative: with five items, closeIndex 0 and
        // place -2 give item 3. This wrap makes the list endless.
        NU_ScrollItem& item = *ItemList[(closeIndex + place + count) % count];
        if (place != 0) item.object().SetLocalPosition({x, closePosY - place * Height, 0});
        item.SetDepth(-std::abs(place), kDepthPerPlace);
        item.SetActiveInfo(place == 0);
    }
}

void NU_ScrollView::SpringTo(int index, bool force) {
    // Unforced calls take effect only while the wheel still has momentum; an index outside the
    // list is ignored.
    if (!core::HasIndex(ItemList, index) || (!force && momentum == 0)) return;
    isDragging = false;
    momentum = 0;
    isSpringTo = true;
    focusIndex = index;
}

void NU_ScrollView::SpringTo(const NU_ScrollItem* item) {
    const auto found = std::ranges::find(ItemList, item, &engine::Ref<NU_ScrollItem>::get);
    // An item that is not in the list yields the list's size, which the index check then rejects.
    if (item) SpringTo(static_cast<int>(found - ItemList.begin()), true);
}

void NU_ScrollView::ResetPosition(bool useSpring) {
    if (!useSpring && object().IsActiveInHierarchy()) return;
    const auto filled = std::ranges::find_if(ItemList, [](const engine::Ref<NU_ScrollItem>& item) {
        const IH_CardM* cell = item->object().Get<IH_CardM>();
        return cell && cell->NetData;
    });
    // Goes to the first item whose card has NetData, or to the first item of all when none has.
    SpringTo(filled == ItemList.end() ? 0 : static_cast<int>(filled - ItemList.begin()), true);
}

void NU_ScrollView::OnPress(bool pressed) {
    isDragging = pressed;
    isSpringTo = false;
    if (pressed) momentum = 0;
}

void NU_ScrollView::OnDrag(engine::Vec2 delta) {
    if (!isDragging) return;
    const float step = delta.y * screenDelta;
    // With a momentumAmount of 50, a step of 10 from rest gives 10 * 0.5 * 0.67 = 3.35.
    momentum = coasting::Gather(momentum, step, momentumAmount);
    ScrollDelta(step);
}

void NU_ScrollView::Update() {
    if (!isSpringTo) return;
    engine::Object& item = ItemList[focusIndex]->object();
    const float y = item.LocalPosition().y;
    if (std::abs(y) >= kCentered) {
        // The spring yields a new y, but ScrollDelta wants a movement, hence the subtraction.
        return ScrollDelta(
            toolkit::SpringLerp(y, 0, springStrength, engine::Time::UnscaledDelta()) - y);
    }
    ScrollDelta(0);
    // Cleared before the callback, so that onFocus can start another spring.
    isSpringTo = false;
    if (onFocus) onFocus(item);
}

void NU_ScrollView::LateUpdate() {
    if (std::abs(momentum) < coasting::kStill) {
        momentum = 0;
    } else if (isDragging || std::abs(momentum) > springMomentum) {
        // Momentum also decays during a drag, so holding still before release weakens the throw.
        // The distance is dropped then, because OnDrag already moves the ring.
        const float offset =
            coasting::SpringDampen(momentum, coasting::kFriction, engine::Time::UnscaledDelta());
        if (!isDragging) ScrollDelta(offset);
    } else {
        // Too slow to coast on, so the closest item is pulled in; SpringTo also clears the
        // momentum.
        SpringTo(closeIndex, true);
    }
}

void NU_ScrollItem::Describe(engine::Schema<NU_ScrollItem>& schema) {
    FIELDS(TargetView, widgets, depths, go_Info);
    HANDLERS(OnPress, OnDrag);
}
REGISTER_COMPONENT(NU_ScrollItem);

// `order` is 0 at the centre and falls by 1 per place. Order -1 gives an alpha of 0.8, and with a
// `value` of 10 a widget of base depth 3 gets -7, so each item's layers keep their own order.
void NU_ScrollItem::SetDepth(int order, int value) {
    if (auto* own = object().Get<toolkit::Widget>())
        own->SetAlpha(static_cast<float>(order + kFadePlaces) / kFadePlaces);
    for (size_t i = 0; i < std::min(widgets.size(), depths.size()); ++i)
        widgets[i]->SetDepth(order * value + depths[i]);
}
