/*
 * Works out matrices, bounds and positions for flat rectangles, leaving an object's z alone when
 * it is placed.
 */
#include "toolkit/placement.h"

#include <glm/gtc/matrix_transform.hpp>

namespace toolkit {

engine::Mat4 LocalMatrix(const Object& object) {
    engine::Mat4 matrix = glm::scale(glm::mat4_cast(object.LocalRotation()), object.LocalScale());
    matrix[3] = {object.LocalPosition(), 1};
    return matrix;
}

// Taking the axes' absolute values keeps the size positive under turns and mirroring: a 4 by 2
// rectangle turned a quarter becomes 2 by 4.
Rect Transformed(const Rect& rect, const engine::Mat4& matrix) {
    const Vec2 right = matrix[0], up = matrix[1], origin = matrix[3];
    const Vec2 center = rect.Center(), size = rect.Size();
    return Rect::Around(origin + right * center.x + up * center.y,
                        glm::abs(right) * size.x + glm::abs(up) * size.y);
}

std::array<Vec3, 4> CornersInWorld(const Rect& local, const Object& object) {
    const auto corner = [&](float x, float y) { return object.ToWorld({local.At({x, y}), 0}); };
    return {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
}

void PlaceAt(Object& object, Vec2 local_position) {
    const Vec3 position(local_position, object.LocalPosition().z);
    if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

void PlaceInWorld(Object& object, Vec3 world_position) {
    // PlaceAt wants the parent's space; for an object without a parent that is the world itself.
    PlaceAt(object, object.Parent() ? object.Parent()->ToLocal(world_position) : world_position);
}

}  // namespace toolkit
