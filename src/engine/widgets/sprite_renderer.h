#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace reef {

/// A sprite that stands in the world, centred on its object.
class SpriteRenderer : public Graphic {
public:
    AssetRef<Sprite> sprite;
    /// In world units.
    Vector2 size{1, 1};

    void Populate(GraphicMesh& mesh, const Rect& rect) override;

    DESCRIBE(SpriteRenderer, FIELDS(sprite, size), AT_LEAST(size, 0))
};

}  // namespace reef
