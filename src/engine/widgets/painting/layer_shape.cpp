/*
 * Measures how far a point lies from the edge of a sprite layer, with negative values inside. The
 * constructor works out the corners of lines, polygons and stars once, in layout units, while
 * boxes and ellipses are measured from the rect alone. DistanceAt picks the formula for the shape;
 * for closed paths PathDistance gives the size and Encloses the sign. The layer is kept by
 * reference, so it has to outlive this object.
 */
#include "engine/widgets/painting/layer_shape.h"

#include <algorithm>
#include <limits>

namespace reef {
namespace {

using Shape = SpriteLayer::Shape;

// Corners lie in a unit square around 0.5, from the top onwards, and alternate between the outer
// radius 0.5 and the inner depth / 2. Five points give ten corners, 36 degrees apart.
std::vector<Vector2> StarCorners(int points, float depth) {
    points = Clamp(points, 2, SpriteLayer::kMostStarPoints);
    std::vector<Vector2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back(0.5f + Vector2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? 0.5f : depth / 2));
    }
    return corners;
}

/// Cuts every corner off, a quarter of the way along its sides. The ends of an open path stay.
std::vector<Vector2> CutCorners(const std::vector<Vector2>& path, bool isClosed) {
    if (path.size() < 3) return path;
    std::vector<Vector2> cut;
    if (!isClosed) cut.push_back(path.front());
    // Each side gives way to its points at 1/4 and 3/4, so a closed square becomes 8 corners, and
    // 16 after a second pass. An open path has no side from its last point to its first.
    for (std::size_t i = isClosed ? 0 : 1; i < path.size(); ++i) {
        const Vector2 from = i == 0 ? path.back() : path[i - 1];
        cut.insert(cut.end(), {Lerp(from, path[i], 0.25f), Lerp(from, path[i], 0.75f)});
    }
    if (!isClosed) cut.push_back(path.back());
    return cut;
}

float SquaredDistanceToSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 along = to - from;
    // Clamping the projection keeps the nearest point on the segment, so past an end the distance
    // is to that end.
    const Vector2 gap = point - from - along * Clamp01(Ratio(glm::dot(point - from, along), glm::dot(along, along)));
    return glm::dot(gap, gap);
}

}  // namespace

LayerShape::LayerShape(const SpriteLayer& layer, const Rect& rect) : layer(layer), rect(rect) {
    corners = layer.shape == Shape::Star ? StarCorners(layer.starPoints, layer.starDepth) : layer.points;
    if (layer.smooth) corners = CutCorners(CutCorners(corners, layer.shape != Shape::Line), layer.shape != Shape::Line);
    // Rounding grows a polygon on every side, so it starts that much smaller.
    const Rect core = RectOffset{layer.radius, layer.radius, layer.radius, layer.radius}.Shrink(rect);
    for (Vector2& corner : corners) corner = core.min() + core.size() * corner;
}

float LayerShape::DistanceAt(Vector2 point) const {
    float distance = 0;
    switch (layer.shape) {
        case Shape::Line: return PathDistance(point, false) - layer.stroke / 2;
        case Shape::Box: distance = BoxDistance(point); break;
        case Shape::Ellipse: distance = EllipseDistance(point); break;
        case Shape::Polygon:
        case Shape::Star: distance = PathDistance(point, true) * (Encloses(point) ? -1 : 1) - layer.radius; break;
    }
    // A stroke keeps a band just inside the edge: with a stroke of 4, distances of 0, -2 and -4
    // become 0, -2 and 0.
    return layer.stroke > 0 ? std::abs(distance + layer.stroke / 2) - layer.stroke / 2 : distance;
}

Rect LayerShape::bounds() const {
    if (corners.empty()) return rect;
    Vector2 min = corners.front();
    Vector2 max = min;
    for (const Vector2& corner : corners) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const float reach = layer.radius + layer.stroke / 2;
    return Rect::Between(min - reach, max + reach);
}

float LayerShape::BoxDistance(Vector2 point) const {
    const float radius = std::min({layer.radius, rect.width / 2, rect.height / 2});
    // Measured from the box shrunk by the radius. For a 10 by 10 box with radius 2, a point 5
    // right of the centre gives (2, -3), hence 2 + 0 - 2 = 0, which is on the edge.
    const Vector2 beyond = glm::abs(point - rect.center()) - rect.size() / 2.0f + radius;
    return Length(glm::max(beyond, Vector2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

// The ellipse's equation over its slope: exact for a circle, and near the edge otherwise.
float LayerShape::EllipseDistance(Vector2 point) const {
    const Vector2 radii = rect.size() / 2.0f;
    const Vector2 scaled = (point - rect.center()) / radii;
    const float slope = Length(scaled / radii);
    // At the very centre the slope is 0 and cannot divide, so the shorter radius stands in.
    return slope > 0 ? Length(scaled) * (Length(scaled) - 1) / slope : -std::min(radii.x, radii.y);
}

float LayerShape::PathDistance(Vector2 point, bool isClosed) const {
    // Without a segment, as in an open path of one point, this stays huge and the point counts as
    // far outside.
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = isClosed ? 0 : 1; i < corners.size(); ++i) {
        nearest =
            std::min(nearest, SquaredDistanceToSegment(point, i == 0 ? corners.back() : corners[i - 1], corners[i]));
    }
    return std::sqrt(nearest);
}

bool LayerShape::Encloses(Vector2 point) const {
    bool isInside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = i == 0 ? corners.back() : corners[i - 1];
        const Vector2 b = corners[i];
        // Counts the sides crossed to the right of the point; an odd number means inside. Level
        // sides do not span, which also keeps the division below from a zero height.
        const bool spans = (a.y > point.y) != (b.y > point.y);
        if (spans && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) isInside = !isInside;
    }
    return isInside;
}

}  // namespace reef
