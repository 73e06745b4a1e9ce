/*
 * Copies a terrain's heights into a Bullet height field and answers quick questions about where
 * the ground lies. Of makes the shape, and MoveTo must place it before center, DepthOf or Reaches
 * can be relied on. Reaches and the field use the copy made in the constructor, while DepthOf
 * samples the terrain itself.
 */
#include "engine/physics/simulation/ground_shape.h"

#include <algorithm>
#include <limits>

#include "engine/render/sea/terrain.h"

namespace reef {
namespace {

constexpr int kUpAxis = 1;

Bounds LocalBounds(const Terrain& terrain) {
    const auto [lowest, highest] = std::ranges::minmax(terrain.heights());
    const Vector3 farCorner = terrain.GridPoint(terrain.columns() - 1, terrain.rows() - 1);
    return Bounds::Between({0, lowest, 0}, {farCorner.x, highest, farCorner.z});
}

}  // namespace

// field_ keeps a pointer into heights and is built from gridSize and localBounds, so it must stay
// declared after all three.
GroundShape::GroundShape(Terrain& terrain)
    : terrain(terrain),
      heights(terrain.heights().begin(), terrain.heights().end()),
      gridSize(terrain.columns(), terrain.rows()),
      localBounds(LocalBounds(terrain)),
      field_(gridSize.x, gridSize.y, heights.data(), localBounds.min().y, localBounds.max().y, kUpAxis, false) {
    const Vector3 cell = terrain.GridPoint(1, 1);
    field_.setLocalScaling({cell.x, 1, cell.z});
}

std::unique_ptr<GroundShape> GroundShape::Of(const GameObject& object) {
    const Ref<Terrain> terrain = object.GetComponent<Terrain>();
    return terrain ? std::make_unique<GroundShape>(*terrain) : nullptr;
}

Bounds GroundShape::BoundsOf(const GameObject& object) {
    const Ref<Terrain> terrain = object.GetComponent<Terrain>();
    const Bounds local = terrain ? LocalBounds(*terrain) : Bounds();
    return {object.transform().position() + local.center, local.extents};
}

float GroundShape::DepthOf(Vector3 point) const {
    const Vector3 offset = glm::abs(point - center());
    const bool isOverGround = terrain && offset.x <= localBounds.extents.x && offset.z <= localBounds.extents.z;
    // Minus infinity fails the callers' "greater than" tests, so they need no check of their own
    // for the edges.
    return isOverGround ? terrain->SampleHeight(point) - point.y : -std::numeric_limits<float>::infinity();
}

bool GroundShape::Reaches(Vector3 min, Vector3 max) const {
    const auto cellOf = [&](Vector3 point) {
        const Vector3 local = point - origin;
        const Vector2 cell(local.x / field_.getLocalScaling().x(), local.z / field_.getLocalScaling().z());
        // Stopping at gridSize - 2 leaves room for the + 1 below. On a side of 5 samples, a box
        // from 1.4 to 2.6 cells looks at samples 1 to 3.
        return glm::ivec2(glm::clamp(cell, Vector2(0), Vector2(gridSize - 2)));
    };
    const glm::ivec2 first = cellOf(min);
    const glm::ivec2 last = cellOf(max) + 1;
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            // max.y is not looked at, so a box wholly under the ground counts too.
            if (origin.y + heights[row * gridSize.x + column] >= min.y) return true;
        }
    }
    return false;
}

}  // namespace reef
