// The simple solids from which models are built, each centred on the origin.
#pragma once

#include "engine/render/mesh.h"

namespace engine::primitives {

using Ring = std::vector<Vec3>;

/// Joins rings of equally many points, listed from the bottom up and running clockwise seen from
/// above. Capped ends have to be convex. Faces are flat unless `smooth`.
Geometry Loft(const std::vector<Ring>& rings, bool capped, bool smooth);

/// The rings of a box, with its edges cut off by `bevel`.
std::vector<Ring> Box(Vec3 size, float bevel);
/// A profile of [radius, height] points, turned about y.
std::vector<Ring> Lathe(const std::vector<Vec2>& profile, int sides);
/// An outline of [x, z] points, in either order, pulled along y.
std::vector<Ring> Prism(std::vector<Vec2> outline, float height);
/// A profile along a circle, from one angle above the level to another.
std::vector<Vec2> Arc(Vec2 center, float radius, float from_degrees, float to_degrees, int steps);

/// Level and facing up, divided into cells. Its texture covers it once, with its top towards +z.
Geometry Plane(Vec2 size, glm::ivec2 cells);

}  // namespace engine::primitives
