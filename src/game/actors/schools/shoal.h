#pragma once

#include "engine/scene/component.h"

namespace reef {

class ShoalManager;

/// A fish of a school. It swims toward the school's goal, and keeps off its neighbours, the surface and the ground.
class Shoal : public Component {
public:
    /// Without one it stops schooling.
    Ref<ShoalManager> manager;
    int rotSpeed = 1;
    /// Each fish keeps a place of its own in a box that reaches this far, so that a school does not knot up.
    Vector3 spread;
    float speed = 0;
    /// The school's water level.
    int water = 0;

    /// It has been seized, and schools no more.
    void AddedToDamagePool() { Destroy(this); }

    DESCRIBE(Shoal, FIELDS(manager, rotSpeed, spread), STATE(speed, water), OPERATIONS(AddedToDamagePool),
             AT_LEAST(spread, 0), AT_LEAST(rotSpeed, 0))

private:
    void Started() override;
    void Update() override;

    Vector3 Heading(Vector3 position, float ground) const;
    Vector3 Avoidance(Vector3 position) const;
    void DrawSpeed();

    /// From the goal, and down from the water level.
    Vector3 place;
};

}  // namespace reef
