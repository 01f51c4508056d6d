// A clipping panel whose content is dragged, flicked and wheeled along one axis.
#pragma once

#include <functional>

#include "toolkit/controls/progress_bar.h"
#include "toolkit/widgets/panel.h"

namespace toolkit {

class CenterOnChild;

NAMED_ENUM(Movement, int, Horizontal, Vertical);

/// It scrolls by moving its own object one way and its panel's clip offset the other. A drag on it
/// or on any collider in it scrolls it, unless that object handles "OnDrag" or has a forwarder.
class ScrollView final : public Component {
public:
    Movement movement = Movement::Vertical;
    /// The side of the view at which the content starts, and where it stays if it is shorter.
    Pivot start = Pivot::TopLeft;
    Ref<ScrollBar> scroll_bar;

    Panel& GetPanel() const { return *object().Get<Panel>(); }
    /// In local space, as is the panel's view.
    Rect ContentBounds() const;

    /// Goes back to the start, also of content that is laid out later in this frame.
    void ResetPosition();
    /// From 0 at the top or left of the content to 1 at its other end.
    float Progress() const;
    void SetProgress(float progress);

    /// Glides until its object has that local position, along its axis only.
    void SpringTo(Vec3 local_position, float strength, Callback on_finished = {});
    /// The local position at which `target` is in the middle of the view.
    Vec3 PositionCentering(const Object& target) const;
    void JumpTo(const Object& target);
    bool IsDragging() const { return dragging_; }

    /// These take the current touch.
    void Press(bool down);
    void Drag();
    void Wheel(float notches);

    static void Describe(Schema<ScrollView>& schema);

private:
    struct Spring {
        float target = 0;
        float strength = 0;
        Callback on_finished;
    };
    /// The least and the greatest offset at which the content is properly in view.
    struct Range {
        float low = 0, high = 0;
    };

    void OnCreate() override { Prepare(); }
    void OnStart() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Prepare();
    int Axis() const { return static_cast<int>(movement); }
    /// Where the middle of the view is on the content, along the axis.
    float Offset() const { return GetPanel().clip_offset[Axis()]; }
    void SetOffset(float offset);
    float OffsetAt(Vec3 local_position) const;
    Range OffsetRange() const;
    void Stop();
    /// Null unless its object has an enabled one.
    CenterOnChild* Centering() const;
    void StepSpring(float delta_time);
    void Coast(float delta_time, Range range);
    void FollowScrollBar(Range range);
    float ProgressIn(Range range) const;

    std::optional<int> touch_id_;
    bool dragging_ = false;
    Vec3 last_touch_{0};
    /// Of the offset, per second.
    float velocity_ = 0;
    float dragged_this_frame_ = 0;
    std::optional<Spring> spring_;
    /// Where `ResetPosition` left it in this frame.
    std::optional<float> reset_to_;
    bool placed_ = false;
    /// What it last gave that bar; any other value comes from the player.
    std::pair<Ref<ScrollBar>, float> shown_;
};

/// Decides which scroll view the drags on its object, and on those below it, go to. While it is
/// disabled they scroll nothing. Its object gets a collider if it has none.
class DragForwarder final : public Control {
public:
    /// Null for the nearest one above.
    Ref<ScrollView> scroll_view;

    /// The view that a drag on `object` scrolls, or null.
    static ScrollView* ViewFor(const Object& object);

    static void Describe(Schema<DragForwarder>& schema);
};

/// On a scroll view's object: after a drag, it brings one of that object's children to the middle.
class CenterOnChild final : public Component {
public:
    /// As a move begins, with its child.
    std::function<void(Object&)> on_center;
    /// When the move has ended.
    Callback on_finished;
    float strength = 10;

    void CenterOn(Object& child);
    /// Centres the child nearest to a point that far beyond the middle of the view.
    void Recenter(float lead = 0);
    Object* Centered() const { return centered_.get(); }

    static void Describe(Schema<CenterOnChild>& schema);

private:
    Ref<Object> centered_;
};

}  // namespace toolkit
