#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/rect_offset.h"

namespace reef {

/// Cuts off, for the eye and for the pointer, what its children have outside its rectangle. On screen canvases only.
class Mask : public Component {
public:
    RectOffset padding;

    DESCRIBE(Mask, FIELDS(padding))
};

}  // namespace reef
