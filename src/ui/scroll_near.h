// Brings a row of a vertical list into view.
#pragma once

#include "toolkit/toolkit.h"

/// Glides just far enough for the row to lie within these distances of the view's middle.
inline void ScrollNear(toolkit::ScrollView& list, const engine::Object& row, float below,
                       float above) {
    constexpr float kStrength = 10;
    const engine::Object& view = list.object();
    const float height =
        view.ToLocal(row.Position()).y - view.ToLocal(list.GetPanel().WorldCenter()).y;
    const float excess = height - std::clamp(height, -below, above);
    if (excess != 0) list.SpringTo(view.LocalPosition() - engine::Vec3(0, excess, 0), kStrength);
}
