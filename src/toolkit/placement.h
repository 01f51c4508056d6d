// Where flat rectangles and their objects are.
#pragma once

#include <array>

#include "toolkit/types.h"

namespace toolkit {

/// From the object's space to its parent's.
engine::Mat4 LocalMatrix(const Object& object);

/// The upright rectangle around `rect` once `matrix` has moved it.
Rect Transformed(const Rect& rect, const engine::Mat4& matrix);

/// Bottom left, top left, top right, bottom right.
std::array<Vec3, 4> CornersInWorld(const Rect& local, const Object& object);

/// Moves an object in x and y and keeps its z.
void PlaceAt(Object& object, Vec2 local_position);
void PlaceInWorld(Object& object, Vec3 world_position);

}  // namespace toolkit
