// Shows an arrow for each end of a scroll view beyond which its content goes on.
#pragma once

#include "engine/engine.h"

namespace toolkit {
class ScrollView;
class Sprite;
}  // namespace toolkit

class NU_RemainArrow : public engine::Component {
public:
    static void Describe(engine::Schema<NU_RemainArrow>& schema);

private:
    void OnEnable() override;
    void LateUpdate() override;

    engine::Ref<toolkit::ScrollView> target;
    /// For the low end of the axis (bottom or left) and for the high end.
    engine::Ref<toolkit::Sprite> sp_Up, sp_Down;
    /// The share of half the view by which the content has to stick out.
    float gap = 0.2f;
};
