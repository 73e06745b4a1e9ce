/*
 * Takes the six planes of a view out of its matrix, and tests boxes against them.
 */
#include "engine/render/view.h"

#include <algorithm>

namespace reef {

Frustum::Frustum(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // Side 0 keeps w + x >= 0 and side 1 keeps w - x >= 0; sides 2 to 5 do the same for y and
        // z.
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // Only with a unit normal is the fourth number a distance, which the sphere test compares
        // with a radius.
        planes[side] = plane / Length(Vector3(plane));
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&](const Vector4& plane) {
        const Vector3 normal(plane);
        // The right side is the box's reach along the normal, so a box fails only when even its
        // innermost corner is outside.
        return Dot(normal, box.center) + plane.w >= -Dot(glm::abs(normal), box.extents);
    });
}

}  // namespace reef
