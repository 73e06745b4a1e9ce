#pragma once

#include <array>

#include "engine/base/geometry.h"
#include "engine/scene/layers.h"

namespace reef {

/// The six planes around what a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& viewProjection);

    /// Neither test misses what is inside; near an edge they may pass what is just outside.
    bool Touches(const Bounds& box) const;
    bool Touches(Vector3 center, float radius) const {
        for (const Vector4& plane : planes) {
            if (Dot(Vector3(plane), center) + plane.w < -radius) return false;
        }
        return true;
    }

private:
    /// Unit normals that point inward, and distances.
    std::array<Vector4, 6> planes;
};

/// How one camera sees the world at one moment.
struct View {
    /// From the world to clip space.
    Matrix4 viewProjection;
    Frustum frustum;
    Vector3 position;
    Quaternion rotation;
    /// Of the screen or texture that is drawn into.
    Vector2 pixelSize;
    /// The tangents of half the angles of view.
    Vector2 spread;
    float farClipPlane = 0;
    LayerMask cullingMask;
};

}  // namespace reef
