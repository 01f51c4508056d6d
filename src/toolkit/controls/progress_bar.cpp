/*
 * Shows a value from 0 to 1 as a fill or as a sliding handle, and turns touches back into that
 * value. Touches reach a SliderGrip on the slider's object, which passes their world position to
 * Grab and DragTo; these convert it to a share of a widget and call SetValue. SetValue clamps,
 * redraws through the virtual ShowValue and then tells the handler. FindForeground must have run
 * before anything is shown, as the rest uses the foreground unchecked.
 */
#include "toolkit/controls/progress_bar.h"

#include "engine/templates/schema.h"
#include "toolkit/touch/collider.h"
#include "toolkit/touch/event_camera.h"

namespace toolkit {
namespace {

/// A shorter handle would be hard to see and to hold.
constexpr float kLeastBarSize = 0.06f;

/// Passes the touches on a slider's object to the slider.
class SliderGrip final : public Control {
public:
    void Pressed(bool down) override {
        // Only the start of a touch grabs; its release leaves the value where the last drag put
        // it.
        if (Slider* slider = EnabledSlider(); slider && down)
            slider->Grab(CurrentTouch().world_position);
    }
    void Dragged() override {
        if (Slider* slider = EnabledSlider()) slider->DragTo(CurrentTouch().world_position);
    }
    bool UsesDrags() const override { return true; }
    static void Describe(Schema<SliderGrip>& schema) {
        schema.Inherit<Control>();
        schema.Costs(engine::kRunningKind);
    }

private:
    Slider* EnabledSlider() const {
        Slider* slider = object().Get<Slider>();
        return slider && slider->IsEnabled() ? slider : nullptr;
    }
};
REGISTER_COMPONENT_AS(SliderGrip, "slider_grip");

/// Where a world point lies on a widget, from (0, 0) at its bottom left to (1, 1).
Vec2 ShareOf(const Widget& widget, Vec3 world_point) {
    const Rect rect = widget.LocalRect();
    // The size counts as at least 1, so an empty widget does not divide by zero. Points outside
    // give shares below 0 or above 1. On a rect from -100 to 100, a point at 50 gives 150 / 200 =
    // 0.75.
    return (Vec2(widget.object().ToLocal(world_point)) - rect.min) / glm::max(rect.Size(), 1.0f);
}

}  // namespace

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    FIELDS(on_change);
    schema.Field("value", &ProgressBar::value_);
    schema.OptionalField("foreground", &ProgressBar::foreground_);
    schema.OptionalField("thumb", &ProgressBar::thumb_);
    schema.Shorthand("value");
    schema.AfterReading(&ProgressBar::FindForeground);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(ProgressBar, "progress");

void ProgressBar::FindForeground() {
    for (const Object* child : object().Children()) {
        // The thumb is passed over, since it may be a sprite too and would be filled instead of
        // the bar.
        if (!foreground_ && child != thumb_.get()) foreground_ = child->Get<Sprite>();
    }
    if (!foreground_) foreground_ = object().Get<Sprite>();
    if (!foreground_) throw core::Error("the bar needs a sprite to fill");
}

void ProgressBar::SetValue(float value) {
    value = engine::Clamp01(value);
    // The display is renewed even for an equal value, but the handler hears only of real changes.
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed) on_change();
}

Widget& ProgressBar::Track() const {
    Widget* own = object().Get<Widget>();
    return own ? *own : Foreground();
}

void ProgressBar::ShowValue() {
    Sprite& bar = Foreground();
    // Without a fill mode the amount would have no visible effect.
    if (bar.GetFill() == Fill::None) bar.SetFill(Fill::Horizontal);
    bar.SetFillAmount(value_);
    if (!thumb_) return;
    Vec2 end(0.5f);
    // The other axis stays at the middle. At a value of 0.25, an inverted fill ends at 0.75.
    end[Axis()] = bar.FillsInverted() ? 1 - value_ : value_;
    const Vec3 local(bar.LocalRect().At(end), 0);
    // Beside the foreground it needs no world space, which a window scaled to nothing lacks.
    if (thumb_->Parent() == bar.object().Parent()) {
        PlaceAt(*thumb_, LocalMatrix(bar.object()) * engine::Vec4(local, 1));
    } else {
        PlaceInWorld(*thumb_, bar.object().ToWorld(local));
    }
}

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<ProgressBar>();
    schema.AfterReading(&Slider::AddGrip);
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(Slider, "slider");

void Slider::AddGrip() {
    object().GetOrAdd<SliderGrip>();
    if (object().Get<Collider>()) return;
    // The thumb overhangs the track, and is what the player reaches for.
    const float thumb_size = Thumb() ? glm::length(WidgetBounds(*Thumb()).Size()) : 0;
    // The padding comes from the diagonal: a thumb of 30 by 40 measures 50, which gives about
    // 16.7. A collider that the object already has is kept as it is.
    object().Add<BoxCollider>().padding = thumb_size / 3;
}

void Slider::DragTo(Vec3 touch) {
    const float share = ShareOf(Foreground(), touch)[Axis()];
    SetValue(Foreground().FillsInverted() ? 1 - share : share);
}

void ScrollBar::Describe(Schema<ScrollBar>& schema) {
    schema.Inherit<Slider>();
    schema.Costs(engine::kRunningKind);
}
REGISTER_COMPONENT_AS(ScrollBar, "scroll_bar");

void ScrollBar::SetBarSize(float share) {
    // The lower bound also keeps the share above 0 for content of any length.
    bar_size_ = std::max(engine::Clamp01(share), kLeastBarSize);
    ShowValue();
}

void ScrollBar::SetHandleLength(std::optional<float> length) {
    handle_length_ = length;
    ShowValue();
}

float ScrollBar::HandleShare() const {
    if (!handle_length_) return bar_size_;
    const float track = Track().LocalRect().Size()[TrackAxis()];
    // A handle of 100 on a track of 400 covers 0.25. A track without length counts as fully
    // covered, which DragTo takes as nothing to drag.
    return track > 0 ? engine::Clamp01(*handle_length_ / track) : 1;
}

void ScrollBar::ShowValue() {
    const int axis = TrackAxis();
    const Rect track = Track().LocalRect();
    const float share = HandleShare();
    // The handle's middle stays half a handle from either end: with a share of 0.2 it runs from
    // 0.1 at value 0 to 0.9 at value 1.
    const float middle = Value() * (1 - share) + share / 2;
    Vec2 size = track.Size(), place(0.5f);
    size[axis] *= share;
    // The value grows downwards while y grows upwards, so a vertical bar is flipped here and in
    // Along.
    place[axis] = axis == 1 ? 1 - middle : middle;

    Sprite& handle = Foreground();
    // Without a widget on the object, Track falls back to the foreground, which would then be
    // shrunk by its own share at each call.
    if (&handle == &Track()) return;
    handle.SetEnabled(handle_length_ || bar_size_ < 1);
    handle.SetPivot(Pivot::Center);
    handle.SetSize(size);
    PlaceAt(handle.object(), track.At(place));
}

float ScrollBar::Along(Vec3 world_point) const {
    const Vec2 share = ShareOf(Track(), world_point);
    return TrackAxis() == 1 ? 1 - share.y : share.x;
}

void ScrollBar::Grab(Vec3 touch) {
    const float share = HandleShare();
    // The handle starts at Value() * (1 - share). With a share of 0.2 and a value of 0.5 that is
    // 0.4, so a touch at 0.45 holds it at 0.05 and nothing jumps. A touch at 0.8 misses it, so the
    // handle is centred there and the value becomes (0.8 - 0.1) / 0.8 = 0.875.
    grabbed_at_ = Along(touch) - Value() * (1 - share);
    if (grabbed_at_ >= 0 && grabbed_at_ <= share) return;
    grabbed_at_ = share / 2;
    DragTo(touch);
}

void ScrollBar::DragTo(Vec3 touch) {
    // Content that all shows has nowhere to go, whatever the handle's length.
    const float share = HandleShare();
    // A share of 1 would divide by zero. Dragging past an end is clamped by SetValue.
    if (bar_size_ < 1 && share < 1) SetValue((Along(touch) - grabbed_at_) / (1 - share));
}

}  // namespace toolkit
