// Bars that show a value from 0 to 1, and those that the player can drag.
#pragma once

#include <optional>

#include "toolkit/touch/control.h"
#include "toolkit/widgets/sprite.h"

namespace toolkit {

/// It fills its foreground sprite: from the left, unless the sprite has another fill, such as a
/// round one.
class ProgressBar : public Component {
public:
    /// After every change of the value, by a touch or by code.
    Callback on_change;

    float Value() const { return value_; }
    /// Clamped to 0..1, and otherwise kept exactly.
    void SetValue(float value);

    /// Of its object's widget, or else of the foreground.
    float Alpha() const { return Track().Alpha(); }
    void SetAlpha(float alpha) { Track().SetAlpha(alpha); }
    /// The sprite that the layout names, or else the first one among its children, or else its own.
    Sprite& Foreground() const { return *foreground_; }

    static void Describe(Schema<ProgressBar>& schema);

protected:
    Widget& Track() const;
    Object* Thumb() const { return thumb_.get(); }
    virtual void ShowValue();
    /// 0 for x, 1 for y.
    int Axis() const { return foreground_->GetFill() == Fill::Vertical; }

private:
    void OnEnable() override { ShowValue(); }
    void FindForeground();

    float value_ = 1;
    Ref<Sprite> foreground_;
    /// Follows the end of the fill.
    Ref<Object> thumb_;
};

/// A progress bar that jumps to, and follows, a touch on its object's widget.
class Slider : public ProgressBar {
public:
    /// The touch is in world space.
    virtual void Grab(Vec3 touch) { DragTo(touch); }
    virtual void DragTo(Vec3 touch);

    static void Describe(Schema<Slider>& schema);

private:
    void AddGrip();
};

/// Its foreground is a handle that slides along its object's widget, from the top or the left.
class ScrollBar final : public Slider {
public:
    /// The handle's share of the length. The handle is hidden at 1, when all the content shows.
    float BarSize() const { return bar_size_; }
    void SetBarSize(float share);
    /// A handle that is always that long along the track, in the track's units, and shown even
    /// when there is nothing to scroll; none sizes it by its share again.
    void SetHandleLength(std::optional<float> length);

    void Grab(Vec3 touch) override;
    void DragTo(Vec3 touch) override;

    static void Describe(Schema<ScrollBar>& schema);

private:
    void ShowValue() override;
    /// How far along the track a point is, from 0 to 1.
    float Along(Vec3 world_point) const;
    int TrackAxis() const { return Track().Height() > Track().Width(); }
    /// Of the track's length that the handle covers.
    float HandleShare() const;

    float bar_size_ = 1;
    std::optional<float> handle_length_;
    /// From the handle's start to where it is held, as a share of the track.
    float grabbed_at_ = 0;
};

}  // namespace toolkit
