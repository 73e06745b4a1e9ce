#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace reef {

/// A target for an orbit camera that takes its target's axes. It heads where its parent does, but takes only a share
/// of the parent's pitch, so that the horizon stays in view.
class ChaseAnchor : public Component {
public:
    float climbShare = 0.5f;
    /// Near 1, or the camera would look straight along the body from its tail.
    float diveShare = 0.9f;
    /// While the parent is in the water, the camera ducks to stay below this height.
    std::optional<float> seaLevel;

    DESCRIBE(ChaseAnchor, FIELDS(climbShare, diveShare, seaLevel), BETWEEN(climbShare, 0, 1), BETWEEN(diveShare, 0, 1))

private:
    void Update() override;

    /// The pitch at which the camera is just under water, or 90 when it may be anywhere.
    float steepestPitch() const;
};

}  // namespace reef
