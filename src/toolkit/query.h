// Answers what a player would see and could touch, without drawing. Tests find their way with it.
#pragma once

#include "toolkit/types.h"

namespace toolkit {

struct Sighting {
    /// Whether some of its widgets or colliders are active, not faded out, and inside their panels
    /// and the screen. Something else may still be drawn over them.
    bool visible = false;
    /// The screen pixels around that part.
    Rect area;
    /// A screen position at which a touch reaches it, something below it, or the control that it
    /// is part of.
    std::optional<Vec2> touch_point;
    /// Without a touch point, what takes a touch on its middle instead; null when nothing does.
    Object* covered_by = nullptr;
};

/// Through the current event camera, for the object and everything below it.
Sighting Locate(const Object& object);

/// The texts of the visible labels, without tags, in drawing order; only those within `root` if
/// one is given.
std::vector<std::string> VisibleTexts(const Object* root = nullptr);

}  // namespace toolkit
