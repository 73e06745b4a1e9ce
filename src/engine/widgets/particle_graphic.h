#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace reef {

/// Shows the particles of its object's system, whose space is `Screen`, at its own place among the widgets.
class ParticleGraphic : public Graphic {
public:
    AssetRef<Sprite> sprite;

    ParticleGraphic() { raycastTarget = false; }

    void Populate(GraphicMesh& mesh, const Rect& rect) override;

    DESCRIBE(ParticleGraphic, FIELDS(sprite))
};

}  // namespace reef
