#pragma once

#include "engine/widgets/graphic.h"

namespace reef {

/// Takes touches and draws nothing.
class UICollider : public Graphic {
public:
    void Populate(GraphicMesh&, const Rect&) override {}

    DESCRIBE(UICollider)
};

}  // namespace reef
