#pragma once

#include "engine/scene/component.h"

namespace reef {

/// A target for a camera that takes its target's axes. It heads where its parent does, but takes only a share of
/// the parent's pitch, so that the horizon stays in view.
class ChaseAnchor : public Component {
public:
    float pitchShare = 0.5f;

    DESCRIBE(ChaseAnchor, FIELDS(pitchShare))

private:
    void Update() override;
};

}  // namespace reef
