#pragma once

#include <vector>

#include "engine/widgets/sprite.h"

namespace reef {

/// The outline of one layer of a sprite, as a field of distances.
class LayerShape {
public:
    LayerShape(const SpriteLayer& layer, const Rect& rect);

    /// To the edge; negative inside.
    float DistanceAt(Vector2 point) const;
    /// Around all that lies inside.
    Rect bounds() const;

private:
    float BoxDistance(Vector2 point) const;
    float EllipseDistance(Vector2 point) const;
    float PathDistance(Vector2 point, bool isClosed) const;
    bool Encloses(Vector2 point) const;

    const SpriteLayer& layer;
    Rect rect;
    std::vector<Vector2> corners;
};

}  // namespace reef
