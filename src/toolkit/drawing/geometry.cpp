/*
 * Builds the quads of plain and nine-sliced pictures, and trims or mirrors quads that are already
 * built. Trimming treats each quad as a convex polygon, cuts it by one half plane after another
 * with its texture coordinates interpolated, and splits what is left into quads again. Mirroring
 * moves the positions alone, so the picture flips with them.
 */
#include "toolkit/drawing/geometry.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace toolkit {
namespace {

struct Corner {
    glm::vec2 position;
    glm::vec2 uv;
};
using Polygon = std::vector<Corner>;

/// The side of a line through `point` that `normal` points to.
struct HalfPlane {
    glm::vec2 point;
    glm::vec2 normal;

    float Depth(glm::vec2 position) const { return glm::dot(position - point, normal); }
};

// Walks the edges once, keeping corners on the wanted side and adding a point where an edge
// crosses the line. Depths of 3 and -1 cross at t = 0.75. A corner exactly on the line is kept
// once, since a product of 0 adds no crossing.
Polygon Cut(const Polygon& polygon, const HalfPlane& keep) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float from_depth = keep.Depth(from.position);
        const float to_depth = keep.Depth(to.position);
        if (from_depth >= 0) kept.push_back(from);
        if (from_depth * to_depth < 0) {
            const float t = from_depth / (from_depth - to_depth);
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t)});
        }
    }
    return kept;
}

/// Adds the part of each quad that lies inside all the half planes.
void AddInside(Quads& result, const Quads& quads, std::initializer_list<HalfPlane> region) {
    // Taken by copy, so the pieces keep the quad's colour and page.
    for (Quad quad : quads) {
        Polygon polygon;
        for (int i = 0; i < 4; ++i) polygon.push_back({quad.positions[i], quad.uvs[i]});
        for (const HalfPlane& side : region) polygon = Cut(polygon, side);

        // Splits the polygon into a fan around corner 0, two triangles at a time. Five corners
        // give 0, 1, 2, 3 and then 0, 3, 4, 4, a triangle with its last corner repeated. Fewer
        // than three corners give nothing.
        for (size_t first = 1; first + 1 < polygon.size(); first += 2) {
            const size_t fan[] = {0, first, first + 1, std::min(first + 2, polygon.size() - 1)};
            for (int i = 0; i < 4; ++i) {
                quad.positions[i] = polygon[fan[i]].position;
                quad.uvs[i] = polygon[fan[i]].uv;
            }
            result.push_back(quad);
        }
    }
}

/// A sector of more than half a turn is not convex, so each half is cut out by itself.
void AddSector(Quads& result, const Quads& quads, glm::vec2 center, float amount, float direction) {
    const float angle = amount * glm::two_pi<float>();
    const HalfPlane first_half{center, {direction, 0}};
    const HalfPlane second_half{center, {-direction, 0}};
    // The normal is at right angles to the hand and points back to where the sweep began. For a
    // quarter clockwise it is (0, 1), which together with the first half leaves the top right.
    const HalfPlane before_hand{center, {-direction * std::cos(angle), std::sin(angle)}};
    if (amount <= 0.5f) {
        AddInside(result, quads, {first_half, before_hand});
    } else {
        AddInside(result, quads, {first_half});
        AddInside(result, quads, {second_half, before_hand});
    }
}

}  // namespace

Quad MakeQuad(const Rect& area, const Rect& uv) {
    return {{area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}},
            {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}}};
}

void AddSliced(Quads& quads, const Rect& area, const Rect& uv, glm::vec2 picture_size,
               Border border) {
    const glm::vec2 low(border.left, border.bottom);
    const glm::vec2 high(border.right, border.top);
    // The lower limit of 1 avoids dividing by zero without a border. Borders of 20 and 20 in a
    // width of 30 give 0.75, so each shrinks to 15 and the middle vanishes.
    const glm::vec2 room = area.Size() / glm::max(low + high, glm::vec2(1.0f));
    const float scale = std::min({1.0f, room.x, room.y});

    const glm::vec2 cuts[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    // These cuts use the unshrunk border, so a border that shrinks still shows its whole picture.
    const glm::vec2 uv_cuts[] = {uv.min, uv.At(low / picture_size),
                                 uv.At(1.0f - high / picture_size), uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            if (cell.IsEmpty()) continue;
            quads.push_back(MakeQuad(
                cell, {{uv_cuts[x].x, uv_cuts[y].y}, {uv_cuts[x + 1].x, uv_cuts[y + 1].y}}));
        }
    }
}

// An amount of 0 or less leaves `kept` empty, which removes all the quads.
void CutToFill(Quads& quads, const Rect& area, Fill fill, float amount, bool invert) {
    if (fill == Fill::None || amount >= 1) return;
    Quads kept;
    const float direction = invert ? -1.0f : 1.0f;
    if (amount > 0 && fill == Fill::Radial) {
        AddSector(kept, quads, area.Center(), amount, direction);
    } else if (amount > 0) {
        const glm::vec2 axis = fill == Fill::Horizontal ? glm::vec2(1, 0) : glm::vec2(0, 1);
        // At 0.3 the edge lies 0.3 along and the lower part stays; inverted, it lies at 0.7 and
        // the upper part stays.
        const glm::vec2 edge = area.At(glm::vec2(invert ? 1 - amount : amount));
        AddInside(kept, quads, {{edge, -direction * axis}});
    }
    quads = std::move(kept);
}

void Mirror(Quads& quads, const Rect& area, bool horizontally, bool vertically) {
    const glm::vec2 factor(horizontally ? -1 : 1, vertically ? -1 : 1);
    for (Quad& quad : quads) {
        for (glm::vec2& position : quad.positions) {
            position = area.Center() + (position - area.Center()) * factor;
        }
    }
}

}  // namespace toolkit
