/*
 * Touch handlers turn presses, drags and wheel notches into an offset along one axis, and a late
 * update carries on the motion they leave behind. While dragging it measures speed, otherwise it
 * steps a spring if there is one, and failing that it coasts or returns from beyond an end.
 * Offsets change through SetOffset, which moves object and clip together. A forwarder sends drags
 * to another view or blocks them, and a CenterOnChild replaces coasting with a spring towards one
 * child.
 */
#include "toolkit/layout/scroll_view.h"

#include "engine/objects/time.h"
#include "engine/templates/schema.h"
#include "toolkit/motion/spring.h"
#include "toolkit/touch/collider.h"
#include "toolkit/touch/event_camera.h"

namespace toolkit {
namespace {

/// Speeds are layout units per second, and frictions the rate at which a speed decays.
constexpr float kFriction = 4;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kLeastSpeed = 20;
constexpr float kMostSpeed = 9000;
/// A flick's speed is the finger's over about this long.
constexpr float kFlickSeconds = 0.04f;
/// Beyond its ends the content follows this share of a drag.
constexpr float kOverscrollShare = 0.4f;
constexpr float kReturnStrength = 13;
constexpr float kWheelStep = 160;
constexpr float kWheelStrength = 18;
/// A spring this near to its target has arrived.
constexpr float kArrival = 0.5f;
/// A flick chooses the child that it would reach in this time, but never skips one.
constexpr float kFlickLeadSeconds = 0.25f;
/// Measuring what it holds costs some 0.1 to 0.2 us an object, and twice that on a busy machine,
/// in work units.
constexpr uint64_t kEachHeld = 48;

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    OPTIONAL_FIELDS(movement, start, scroll_bar);
    const auto panel_key = [&](const char* key, Vec2 Panel::*field) {
        schema.Key<Vec2>(
            key, [field](ScrollView& view, const core::Node& node, const engine::ReadContext&) {
                view.object().GetOrAdd<Panel>().*field = engine::ReadVector(node, 2);
            });
    };
    panel_key("size", &Panel::clip_size);
    panel_key("softness", &Panel::clip_softness);
    schema.Shorthand("size");
    schema.AfterReading(&ScrollView::Prepare);
    // Each frame in which it coasts or shows a bar, and as it starts, it measures all it holds.
    schema.Costs(engine::Walking(engine::kRunningKind, kEachHeld));
}
REGISTER_COMPONENT_AS(ScrollView, "scroll_view");

void ScrollView::Prepare() {
    object().GetOrAdd<Panel>();
    Collider::Ensure(object());
}

Rect ScrollView::ContentBounds() const { return WidgetBounds(object()); }

// The soft margin is taken off the half view, so either end can be scrolled clear of it. Content
// from -1000 to 0 in a view 400 high with softness 10 gives -810 to -190. Content from -100 to 0
// gives 90 and -190, which have crossed, so both become one resting point; low <= high therefore
// holds for the clamps elsewhere. With no content the range is the present offset.
ScrollView::Range ScrollView::OffsetRange() const {
    const int axis = Axis();
    const std::optional<Rect> content = WidgetBounds(object(), object());
    if (!content) return {Offset(), Offset()};
    const float half_view = GetPanel().View().Size()[axis] / 2 - GetPanel().clip_softness[axis];
    const Range range{content->min[axis] + half_view, content->max[axis] - half_view};
    if (range.low <= range.high) return range;
    const float resting = glm::mix(range.low, range.high, PivotOffset(start)[axis]);
    return {resting, resting};
}

// The object moves in its parent's space and the clip in its own, hence the scale: at scale 2, an
// offset going from 0 to 50 lowers the position by 100. The position comes first, because Offset()
// reads the clip offset that the last line overwrites.
void ScrollView::SetOffset(float offset) {
    Vec3 position = object().LocalPosition();
    position[Axis()] -= (offset - Offset()) * object().LocalScale()[Axis()];
    object().SetLocalPosition(position);
    GetPanel().clip_offset[Axis()] = offset;
}

float ScrollView::OffsetAt(Vec3 local_position) const {
    const float scale = object().LocalScale()[Axis()];
    return Offset() -
           (scale == 0 ? 0 : (local_position - object().LocalPosition())[Axis()] / scale);
}

// A spring dropped here never calls its on_finished. Setting placed_ keeps OnStart from resetting
// a view that has been moved.
void ScrollView::Stop() {
    velocity_ = 0;
    spring_.reset();
    reset_to_.reset();
    placed_ = true;
}

void ScrollView::ResetPosition() {
    Stop();
    const Range range = OffsetRange();
    SetOffset(glm::mix(range.low, range.high, PivotOffset(start)[Axis()]));
    reset_to_ = Offset();
}

float ScrollView::Progress() const { return ProgressIn(OffsetRange()); }

// Vertical offsets grow upwards while progress grows downwards, so the ends are swapped: in -810
// to -190, an offset of -190 is 0 and -500 is 0.5.
float ScrollView::ProgressIn(Range range) const {
    const auto [low, high] = range;
    return Axis() == 1 ? engine::InverseLerp(high, low, Offset())
                       : engine::InverseLerp(low, high, Offset());
}

void ScrollView::SetProgress(float progress) {
    Stop();
    const auto [low, high] = OffsetRange();
    SetOffset(Axis() == 1 ? engine::Lerp(high, low, progress) : engine::Lerp(low, high, progress));
}

void ScrollView::SpringTo(Vec3 local_position, float strength, Callback on_finished) {
    Stop();
    spring_ = {OffsetAt(local_position), strength, std::move(on_finished)};
}

// Carries the target's origin up through each parent into this object's space, then shifts the
// position as SetOffset would for that offset. The target must be below this object, or the walk
// runs on to the root.
Vec3 ScrollView::PositionCentering(const Object& target) const {
    Vec3 place(0);
    for (const Object* each = &target; each && each != &object(); each = each->Parent()) {
        place = LocalMatrix(*each) * engine::Vec4(place, 1);
    }
    Vec3 position = object().LocalPosition();
    position[Axis()] -= (place[Axis()] - Offset()) * object().LocalScale()[Axis()];
    return position;
}

void ScrollView::JumpTo(const Object& target) {
    Stop();
    SetOffset(OffsetAt(PositionCentering(target)));
}

void ScrollView::Press(bool down) {
    const Touch& touch = CurrentTouch();
    if (down && !touch_id_ && IsActiveAndEnabled()) {
        touch_id_ = touch.id;
        last_touch_ = touch.world_position;
        // A press halts coasting at once, but a spring runs on until the first Drag.
        velocity_ = 0;
    } else if (!down && touch_id_ == touch.id) {
        touch_id_.reset();
        CenterOnChild* centering = Centering();
        // The exchange stands first so that dragging_ is cleared even without centering. A release
        // at 1200 units a second leads by 300.
        if (std::exchange(dragging_, false) && centering)
            centering->Recenter(velocity_ * kFlickLeadSeconds);
    }
}

void ScrollView::Drag() {
    const Touch& touch = CurrentTouch();
    if (touch_id_ != touch.id) return;
    if (!std::exchange(dragging_, true)) Stop();
    // Both points go through the object's present transform, so the difference is the finger's
    // alone. The last touch is kept in world space because the object moves.
    float step = (object().ToLocal(last_touch_) - object().ToLocal(touch.world_position))[Axis()];
    last_touch_ = touch.world_position;

    const auto [low, high] = OffsetRange();
    // The limits widen to the present offset, so a step back from beyond an end counts in full.
    // With a range of 0 to 100, a step of 30 from 90 is allowed 10 and becomes 18; at 108, another
    // 10 outwards gives 4.
    const float allowed =
        std::clamp(Offset() + step, std::min(low, Offset()), std::max(high, Offset())) - Offset();
    step = glm::mix(allowed, step, kOverscrollShare);
    SetOffset(Offset() + step);
    dragged_this_frame_ += step;
}

void ScrollView::Wheel(float notches) {
    if (dragging_ || !IsActiveAndEnabled()) return;
    const float direction = Axis() == 1 ? notches : -notches;
    if (CenterOnChild* centering = Centering()) {
        return centering->Recenter(glm::sign(direction) * std::numeric_limits<float>::max());
    }
    const auto [low, high] = OffsetRange();
    // Read before Stop drops the spring, so that quick notches add up: two from 0 aim at 320.
    const float from = spring_ ? spring_->target : Offset();
    Stop();
    spring_ = {std::clamp(from + direction * kWheelStep, low, high), kWheelStrength};
}

CenterOnChild* ScrollView::Centering() const {
    CenterOnChild* centering = object().Get<CenterOnChild>();
    return centering && centering->IsEnabled() ? centering : nullptr;
}

void ScrollView::OnStart() {
    // A carousel, or a view that code has already moved, stays where it is.
    if (!placed_ && Offset() == 0 && !object().Get<CenterOnChild>()) ResetPosition();
}

void ScrollView::OnDisable() {
    touch_id_.reset();
    dragging_ = false;
    velocity_ = 0;
}

void ScrollView::LateUpdate() {
    // An offset still where ResetPosition left it is reset once more, to take in content laid out
    // since. Clearing reset_to_ afterwards keeps this from repeating every frame.
    if (reset_to_ == Offset()) ResetPosition();
    reset_to_.reset();

    const float delta_time = engine::Time::UnscaledDelta();
    const float dragged = std::exchange(dragged_this_frame_, 0);
    // The range is a walk of all that the view holds, a list of a thousand rows included; a frame
    // takes it once, as moving the view does not change it.
    std::optional<Range> range;
    const auto range_now = [&] { return range ? *range : *(range = OffsetRange()); };
    if (dragging_) {
        const float speed = delta_time > 0 ? dragged / delta_time : 0;
        // At 60 frames a second a frame weighs about 0.34. One without movement counts as speed 0,
        // so a finger that rests before lifting loses its flick.
        velocity_ = glm::mix(velocity_, std::clamp(speed, -kMostSpeed, kMostSpeed),
                             1 - std::exp(-delta_time / kFlickSeconds));
    } else if (spring_) {
        StepSpring(delta_time);
    } else if (!object().Get<CenterOnChild>()) {
        Coast(delta_time, range_now());
    }
    if (scroll_bar) FollowScrollBar(range_now());
}

void ScrollView::StepSpring(float delta_time) {
    SetOffset(SpringLerp(Offset(), spring_->target, spring_->strength, delta_time));
    if (std::abs(Offset() - spring_->target) > kArrival) return;
    SetOffset(spring_->target);
    // The spring is emptied before the call, so a callback can start the next one without losing
    // it.
    std::exchange(spring_, std::nullopt)->on_finished();
}

void ScrollView::Coast(float delta_time, Range range) {
    const auto [low, high] = range;
    const float inside = std::clamp(Offset(), low, high);
    if (std::abs(velocity_) > kLeastSpeed) {
        const float friction = inside == Offset() ? kFriction : kFrictionBeyondEnd;
        const float kept = std::exp(-friction * delta_time);
        // This is the exact distance under a decaying speed, whatever the frame's length: 1000 at
        // friction 4 for 0.1 s covers about 82 and leaves a speed of 670.
        SetOffset(Offset() + velocity_ * (1 - kept) / friction);
        velocity_ *= kept;
    } else if (inside != Offset()) {
        const bool arrives = std::abs(inside - Offset()) <= kArrival;
        SetOffset(arrives ? inside : SpringLerp(Offset(), inside, kReturnStrength, delta_time));
    }
}

void ScrollView::FollowScrollBar(Range range) {
    // A newly assigned bar differs from shown_.first, so its own value is overwritten rather than
    // followed.
    if (shown_.first == scroll_bar && shown_.second != scroll_bar->Value())
        SetProgress(scroll_bar->Value());
    const auto [low, high] = range;
    const float view = GetPanel().View().Size()[Axis()];
    scroll_bar->SetBarSize(view / (view + high - low));
    scroll_bar->SetValue(ProgressIn(range));
    shown_ = {scroll_bar, scroll_bar->Value()};
}

void DragForwarder::Describe(Schema<DragForwarder>& schema) {
    schema.Inherit<Control>();
    OPTIONAL_FIELDS(scroll_view);
    schema.Shorthand("scroll_view");
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(DragForwarder, "drag_forwarder");

// The nearest object decides, and on one object a forwarder comes before a view. An enabled
// forwarder with no view set lets the climb go on.
ScrollView* DragForwarder::ViewFor(const Object& object) {
    for (const Object* each = &object; each; each = each->Parent()) {
        if (const DragForwarder* forwarder = each->Get<DragForwarder>()) {
            if (!forwarder->IsEnabled()) return nullptr;
            if (forwarder->scroll_view) return forwarder->scroll_view.get();
        }
        if (ScrollView* view = each->Get<ScrollView>()) return view;
    }
    return nullptr;
}

void CenterOnChild::Describe(Schema<CenterOnChild>& schema) {
    FIELDS(on_finished, strength);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(CenterOnChild, "center_on_child");

void CenterOnChild::CenterOn(Object& child) {
    centered_ = child;
    const Ref<ScrollView> view = object().Get<ScrollView>();
    view->SpringTo(view->PositionCentering(child), strength, [self = Ref<CenterOnChild>(this)] {
        if (self) self->on_finished();
    });
    // A copy, so that a handler may replace on_center while it runs.
    if (const auto report = on_center) report(child);
}

void CenterOnChild::Recenter(float lead) {
    const Ref<ScrollView> view = object().Get<ScrollView>();
    const int axis = static_cast<int>(view->movement);
    const auto place = [axis](const Object* child) { return child->LocalPosition()[axis]; };
    std::vector<Object*> children = object().Children();
    std::erase_if(children, [](const Object* child) { return !child->IsActive(); });
    if (children.empty()) return;
    std::ranges::stable_sort(children, {}, place);

    // The choice is between the two children on either side of the middle.
    const float middle = view->GetPanel().clip_offset[axis];
    // Shifting by one unit puts a child already at the middle on the near side of the move. With
    // children at 0, 100 and 200 and the middle at 100, a lead of 20 weighs 100 against 200 and
    // stays at 100, while -300 weighs 0 against 100 and takes 0.
    const auto after = std::ranges::upper_bound(children, middle + glm::sign(lead), {}, place);
    Object* low = after == children.begin() ? *after : after[-1];
    Object* high = after == children.end() ? low : *after;
    CenterOn(middle + lead > (place(low) + place(high)) / 2 ? *high : *low);
}

}  // namespace toolkit
