#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/base/geometry.h"
#include "engine/scene/ref.h"

namespace reef {

class GameObject;
class Terrain;

/// A terrain's heights as a shape for Bullet.
class GroundShape {
public:
    explicit GroundShape(Terrain& terrain);

    /// Null for an object without a terrain.
    static std::unique_ptr<GroundShape> Of(const GameObject& object);
    static Bounds BoundsOf(const GameObject& object);

    /// Its own space has `center()` for its origin.
    btHeightfieldTerrainShape& field() { return field_; }
    const btHeightfieldTerrainShape& field() const { return field_; }
    Vector3 center() const { return origin + localBounds.center; }
    void MoveTo(Vector3 position) { origin = position; }

    /// How far a point lies under the ground; below 0 for one above it or beyond its edges.
    float DepthOf(Vector3 point) const;
    /// Whether any ground rises into a box. It errs toward yes.
    bool Reaches(Vector3 min, Vector3 max) const;

private:
    Ref<Terrain> terrain;
    std::vector<float> heights;
    glm::ivec2 gridSize;
    Bounds localBounds;
    Vector3 origin;
    btHeightfieldTerrainShape field_;
};

}  // namespace reef
