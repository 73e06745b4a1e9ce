#pragma once

#include <vector>

#include "engine/widgets/graphic.h"

namespace reef {

class Texture;

/// A thick line through a list of points. The left half of its texture caps the start, the right half the end, and
/// the middle column runs along the rest.
class SGLineRenderer : public Graphic {
public:
    AssetRef<Texture> texture;
    Rect uvRect{0, 0, 1, 1};
    float LineThickness = 2;
    bool UseMargins = false;
    Vector2 Margin;
    /// From the lower left corner of its rectangle.
    std::vector<Vector2> Points;
    /// The points are fractions of the rectangle.
    bool relativeSize = false;

    static Vector3 RotatePointAroundPivot(Vector3 point, Vector3 pivot, Vector3 angles);

    void Populate(GraphicMesh& mesh, const Rect& rect) override;

    DESCRIBE(SGLineRenderer, FIELDS(texture, uvRect, LineThickness, UseMargins, Margin, Points, relativeSize),
             AT_LEAST(LineThickness, 0))

private:
    void PlacePoints(const Rect& rect);

    /// The points in its own space, with one more after the first and before the last. Kept for its memory.
    std::vector<Vector2> path;
};

}  // namespace reef
