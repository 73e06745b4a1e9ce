#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace reef {

class CharacterController;

/// Takes over the steering where the player's would look wrong or strand the shark: it levels out over the floor,
/// turns back at the edge of the open water, and follows the arc of a leap. List it after the controller.
class SwimGuide : public Component {
public:
    /// On the map: its y is the world's z.
    Rect openWater{-1000, -1000, 2000, 2000};
    /// How far beyond that the shark can get.
    float margin = 10;
    /// The height above the floor that it levels out at, and how far ahead it looks for that floor.
    float clearance = 1.2f;
    float lookAhead = 4;
    // Degrees a second. Each must outdo the controller's own steering.
    float levelRate = 260;
    float turnBackRate = 300;
    float arcRate = 500;

    DESCRIBE(SwimGuide, FIELDS(openWater, margin, clearance, lookAhead, levelRate, turnBackRate, arcRate))

private:
    void Created() override;
    void Update() override;

    float PitchOverFloor(float pitch, float yaw) const;
    float PitchAlongArc(float pitch) const;
    float YawBackInside(float yaw) const;
    void StopAtMargin() const;
    /// From the nearest point of the open water; zero within it.
    Vector3 overshoot() const;

    Ref<CharacterController> controller;
};

}  // namespace reef
