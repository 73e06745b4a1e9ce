#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Draws the graphic of its object a second time, shifted, behind itself.
class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};

    DESCRIBE(Shadow, FIELDS(effectColor, effectDistance))
};

/// A shadow on every side.
class Outline : public Shadow {
public:
    DESCRIBE(Outline)
};

}  // namespace reef
