#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace reef {

/// Copies of a sprite that cross its rectangle for ever, in real time: bubbles, a far school of fish.
class DriftingSprites : public Graphic {
public:
    /// Copies drawn at once.
    static constexpr int kMost = 1000;

    AssetRef<Sprite> sprite;
    int count = 20;
    /// Of the sprite's own size. Smaller copies seem farther away: they are slower and fainter too.
    RangedFloat scale{0.4f, 1};
    /// In layout units a second.
    Vector2 velocity{0, 40};
    /// How far they swing from their course.
    Vector2 sway{8, 0};
    int seed = 1;

    DriftingSprites() { raycastTarget = false; }

    void Populate(GraphicMesh& mesh, const Rect& rect) override;

    DESCRIBE(DriftingSprites, FIELDS(sprite, count, scale, velocity, sway, seed), BETWEEN(count, 0, kMost),
             ORDERED(scale), AT_LEAST(scale, 0), AT_LEAST(sway, 0))
};

}  // namespace reef
