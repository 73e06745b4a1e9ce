#pragma once

#include "engine/scene/component.h"

namespace reef {

class Renderer;

/// Plays the texture of its renderer as a sprite sheet, row by row from the top left.
class AnimatedFountainUVs : public Component {
public:
    /// Columns and rows.
    int _uvTieX = 1;
    int _uvTieY = 1;
    int _fps = 10;

    DESCRIBE(AnimatedFountainUVs, FIELDS(_uvTieX, _uvTieY, _fps), AT_LEAST(_uvTieX, 1), AT_LEAST(_uvTieY, 1),
             AT_LEAST(_fps, 0), STATE(_lastIndex))

private:
    void Started() override;
    void Update() override;

    /// Of one cell, as a share of the texture.
    Vector2 _size;
    Ref<Renderer> _myRenderer;
    int _lastIndex = -1;
};

}  // namespace reef
