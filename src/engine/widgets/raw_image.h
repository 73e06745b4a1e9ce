#pragma once

#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace reef {

class Camera;

/// Stretches a part of a picture over its rectangle, with no slicing.
class RawImage : public Graphic {
public:
    AssetRef<Sprite> texture;
    /// Shows what this camera draws into its target texture instead.
    Ref<Camera> camera;
    Rect uvRect{0, 0, 1, 1};

    void Populate(GraphicMesh& mesh, const Rect& rect) override;

    DESCRIBE(RawImage, FIELDS(texture, camera, uvRect))
};

}  // namespace reef
