// An upright rectangle, y up, and the nine points of one that things are placed by.
#pragma once

#include <glm/glm.hpp>

#include "core/named_enum.h"

namespace toolkit {

NAMED_ENUM(Pivot, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom,
           BottomRight);

/// From (0, 0) for the bottom left to (1, 1) for the top right.
inline glm::vec2 PivotOffset(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return {0.5f * static_cast<float>(index % 3), 1.0f - 0.5f * static_cast<float>(index / 3)};
}

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect Around(glm::vec2 center, glm::vec2 size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at the given shares of the width and the height.
    glm::vec2 At(glm::vec2 share) const { return min + Size() * share; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Union(const Rect& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Rect&) const = default;
};

/// The widths of the edges of a picture that keep their size when it is stretched.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Border&) const = default;
};

}  // namespace toolkit
