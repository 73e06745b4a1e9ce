#pragma once

#include "engine/scene/component.h"

namespace reef {

/// A target for a camera that takes its target's axes. It heads where its parent does, but takes only a share of
/// the parent's pitch, so that the horizon stays in view.
class ChaseAnchor : public Component {
public:
    float climbShare = 0.5f;
    /// Near 1, or the camera would look straight along the body from its tail.
    float diveShare = 0.9f;

    DESCRIBE(ChaseAnchor, FIELDS(climbShare, diveShare))

private:
    void Update() override;
};

}  // namespace reef
