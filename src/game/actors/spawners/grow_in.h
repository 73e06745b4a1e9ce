#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Grows its object from nothing to its size, so that what is spawned within sight does not pop up.
class GrowIn : public Component {
public:
    float duration = 0.8f;

    DESCRIBE(GrowIn, FIELDS(duration), AT_LEAST(duration, 0))

private:
    void Created() override;
};

}  // namespace reef
