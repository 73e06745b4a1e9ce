/*
 * Plain value types for areas, boxes and rays, whose corners, sizes and centres are worked out
 * from the stored fields on each call.
 */
#pragma once

#include "engine/base/math.h"

namespace reef {

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return min() + size() / 2.0f; }
    // The left and lower edges belong to the rectangle, the right and upper ones do not, so one of
    // zero width holds nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) / 2.0f, (max - min) / 2.0f}; }

    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    Vector3 size() const { return extents * 2.0f; }
    // Points on the faces count on both sides, unlike in Rect.
    bool Contains(Vector3 p) const { return glm::all(glm::lessThanEqual(glm::abs(p - center), extents)); }
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    // Measures in lengths of `direction`, so it is a true distance only while that is a unit
    // vector.
    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace reef
