#pragma once

#include "engine/scene/component.h"

namespace reef {

class ThirdPersonRPGCamera;

/// Draws the orbit camera on the same object back as its target climbs or dives. Overrides the player's zoom.
class ZoomWithPitch : public Component {
public:
    float maxZoom = 10;
    /// In terms of the x of the target's rotation quaternion: the sine of half its pitch.
    RangedFloat deadZone{-0.335f, 0.335f};

    DESCRIBE(ZoomWithPitch, FIELDS(maxZoom, deadZone), ORDERED(deadZone), BETWEEN(deadZone, -1, 1),
             STATE(tpc, startDistance))

private:
    void Created() override;
    void Update() override;

    Ref<ThirdPersonRPGCamera> tpc;
    float startDistance = 0;
};

}  // namespace reef
