/*
 * Builds solids by joining cross-sections. Box, Lathe and Prism return rings of points, Arc
 * returns a profile for Lathe, and Loft turns the rings into triangles. Between those two steps a
 * caller may still move the points, as long as the rings keep equal counts and their order. Plane
 * makes its triangles directly. The functions share no state, and the larger ones charge their
 * work before they allocate.
 */
#include "engine/models/primitives.h"

#include "core/numeric.h"
#include "core/work_budget.h"

namespace engine::primitives {
namespace {

/// A convex polygon with its corners clockwise. Corners that coincide count once.
void AddFace(Geometry& geometry, std::vector<Vertex> corners, bool flat) {
    // Near a pole or a bevelled corner a quad loses corners: one with two equal neighbours becomes
    // a triangle, and one with fewer than three distinct corners adds nothing.
    const auto coincide = [](const Vertex& a, const Vertex& b) {
        return glm::distance(a.position, b.position) < 1e-5f;
    };
    corners.erase(std::unique(corners.begin(), corners.end(), coincide), corners.end());
    if (corners.size() > 1 && coincide(corners.front(), corners.back())) corners.pop_back();
    if (corners.size() < 3) return;

    // Faces do not share vertices, so each can have its own normal. The triangles fan out from the
    // first corner, which is right for convex outlines alone: four corners give 0 1 2 and 0 2 3.
    const uint32_t first = geometry.vertices.size();
    // Summing the cross products lets a sliver among the triangles do no harm to the normal. If
    // the sum is zero, the corners keep the normals they came with.
    Vec3 area(0);
    for (uint32_t i = 1; i + 1 < corners.size(); ++i) {
        area += glm::cross(corners[i].position - corners[0].position,
                           corners[i + 1].position - corners[0].position);
        geometry.triangles.insert(geometry.triangles.end(), {first, first + i, first + i + 1});
    }
    for (Vertex& corner : corners) {
        if (flat && area != Vec3(0)) corner.normal = glm::normalize(area);
        geometry.vertices.push_back(corner);
    }
}

// Rings wind so that their normal points up, so the bottom cap is reversed to face down. A ring
// that has shrunk to a point adds no cap.
void AddCap(Geometry& geometry, const Ring& ring, bool facing_up) {
    std::vector<Vertex> corners;
    for (const Vec3 point : ring) corners.push_back({point, kUp, {0.5f, facing_up ? 1 : 0}});
    if (!facing_up) std::ranges::reverse(corners);
    AddFace(geometry, std::move(corners), true);
}

}  // namespace

Geometry Loft(const std::vector<Ring>& rings, bool capped, bool smooth) {
    const int levels = core::Count(rings);
    const int sides = core::Count(rings.front());
    // Four corners and six indices for each face, and the caps.
    core::ChargeWork(static_cast<uint64_t>(levels + 1) * sides *
                     (4 * sizeof(Vertex) + 6 * sizeof(uint32_t)));
    // Levels stop at the ends, which makes the slope there one-sided, while sides wrap: with 6
    // sides, -1 is side 5 and 6 is side 0.
    const auto point = [&](int level, int side) {
        return rings[std::clamp(level, 0, levels - 1)][(side + sides) % sides];
    };
    // At the seam `side` equals `sides`: the position wraps to the first point but u reaches 1, so
    // the texture does not run backwards across the last face.
    const auto vertex = [&](int level, int side) {
        // A pole has no way around it, so the neighbouring rings lend theirs.
        Vec3 around(0);
        for (const int near : {level - 1, level, level + 1})
            around += point(near, side + 1) - point(near, side - 1);
        const Vec3 normal =
            Normalized(glm::cross(around, point(level + 1, side) - point(level - 1, side)));
        return Vertex{point(level, side), normal, Vec2(side, level) / Vec2(sides, levels - 1)};
    };

    Geometry geometry;
    for (int level = 0; level + 1 < levels; ++level) {
        for (int side = 0; side < sides; ++side) {
            AddFace(geometry,
                    {vertex(level, side), vertex(level, side + 1), vertex(level + 1, side + 1),
                     vertex(level + 1, side)},
                    !smooth);
        }
    }
    if (capped) {
        AddCap(geometry, rings.front(), false);
        AddCap(geometry, rings.back(), true);
    }
    return geometry;
}

// The cut is held to 0.6 of the smallest half extent, so opposite bevels cannot meet. With halves
// of 1 and a cut of 0.2, the middle rings have corners such as (0.8, 1) and (1, 0.8), while in the
// end rings both fall on (0.8, 0.8) and AddFace merges them.
std::vector<Ring> Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    if (bevel <= 0)
        return Prism({{half.x, half.z}, {half.x, -half.z}, {-half.x, -half.z}, {-half.x, half.z}},
                     size.y);
    const float cut = std::min({bevel, half.x * 0.6f, half.y * 0.6f, half.z * 0.6f});
    const auto ring = [&](float y, float inset) {
        const float x = half.x - inset, z = half.z - inset;
        const float inner_x = half.x - cut, inner_z = half.z - cut;
        return Ring{{inner_x, y, z},   {x, y, inner_z},   {x, y, -inner_z}, {inner_x, y, -z},
                    {-inner_x, y, -z}, {-x, y, -inner_z}, {-x, y, inner_z}, {-inner_x, y, z}};
    };
    return {ring(-half.y, cut), ring(cut - half.y, 0), ring(half.y - cut, 0), ring(half.y, cut)};
}

// A profile point with radius 0 gives a ring of coinciding points, which Loft closes as a pole.
std::vector<Ring> Lathe(const std::vector<Vec2>& profile, int sides) {
    core::ChargeWork(static_cast<uint64_t>(profile.size()) * std::max(sides, 0) * sizeof(Vec3));
    std::vector<Ring> rings;
    for (const Vec2 point : profile) {
        Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            // Half a step round, so that a face and not an edge looks forward.
            const float angle = glm::radians((side + 0.5f) * 360 / sides);
            ring.emplace_back(std::sin(angle) * point.x, point.y, std::cos(angle) * point.x);
        }
    }
    return rings;
}

std::vector<Ring> Prism(std::vector<Vec2> outline, float height) {
    // Twice the signed area. The square (1,1), (1,-1), (-1,-1), (-1,1) gives -8 and is kept; a
    // positive sum is the opposite order, which would turn the faces inwards.
    float turning = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 next = outline[(i + 1) % outline.size()];
        turning += outline[i].x * next.y - next.x * outline[i].y;
    }
    if (turning > 0) std::ranges::reverse(outline);
    std::vector<Ring> rings(2);
    for (const Vec2 point : outline) {
        rings[0].emplace_back(point.x, -height / 2, point.y);
        rings[1].emplace_back(point.x, height / 2, point.y);
    }
    return rings;
}

// Returns steps + 1 points, both ends included, so `steps` has to be at least 1.
std::vector<Vec2> Arc(Vec2 center, float radius, float from_degrees, float to_degrees, int steps) {
    std::vector<Vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            glm::radians(Lerp(from_degrees, to_degrees, static_cast<float>(step) / steps));
        profile.push_back(center + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return profile;
}

Geometry Plane(Vec2 size, glm::ivec2 cells) {
    core::ChargeWork(static_cast<uint64_t>(std::max(cells.x + 1, 0)) * std::max(cells.y + 1, 0) *
                     (sizeof(Vertex) + 6 * sizeof(uint32_t)));
    Geometry geometry;
    // Cells share their vertices. The indices may point to vertices that the loop has yet to add:
    // with 2 by 1 cells the stride is 3, and the first cell uses 0 3 4 and 0 4 1.
    const uint32_t stride = cells.x + 1;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const uint32_t here = geometry.vertices.size();
            const Vec2 uv = Vec2(column, row) / Vec2(cells);
            geometry.vertices.push_back(
                {{(uv.x - 0.5f) * size.x, 0, (uv.y - 0.5f) * size.y}, kUp, uv});
            if (row == cells.y || column == cells.x) continue;
            for (const uint32_t offset : {0u, stride, stride + 1, 0u, stride + 1, 1u})
                geometry.triangles.push_back(here + offset);
        }
    }
    return geometry;
}

}  // namespace engine::primitives
