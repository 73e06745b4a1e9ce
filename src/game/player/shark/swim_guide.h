#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace reef {

class CharacterController;
class Scatter;

/// Takes over the steering where the player's would look wrong or strand the shark: it levels out over the floor,
/// slides round rocks and turns along them, turns back at the edge of the open water, and follows the arc of a leap.
/// List it after the controller.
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
    /// Turns it along a rock that it swims into.
    float glanceRate = 200;
    Ref<Scatter> rocks;
    /// Rocks are kept out of a ball of this radius, around the middle of the body and around the head.
    float girth = 0.7f;
    float headOffset = 1.2f;

    DESCRIBE(SwimGuide,
             FIELDS(openWater, margin, clearance, lookAhead, levelRate, turnBackRate, arcRate, glanceRate, rocks, girth,
                    headOffset),
             AT_LEAST(margin, 0), AT_LEAST(clearance, 0), AT_LEAST(lookAhead, 0), AT_LEAST(levelRate, 0),
             AT_LEAST(turnBackRate, 0), AT_LEAST(arcRate, 0), AT_LEAST(glanceRate, 0), AT_LEAST(girth, 0),
             AT_LEAST(openWater, 0).Of("width", "height"))

private:
    void Created() override;
    void Update() override;

    float PitchOverFloor(float pitch, float yaw) const;
    float PitchAlongArc(float pitch) const;
    float YawBackInside(float yaw) const;
    void SlideRoundRocks() const;
    void GlanceOff(Vector3 outward) const;
    void StopAtMargin() const;
    /// From the nearest point of the open water; zero within it.
    Vector3 overshoot() const;

    Ref<CharacterController> controller;
};

}  // namespace reef
