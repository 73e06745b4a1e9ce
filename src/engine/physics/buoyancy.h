#pragma once

#include "engine/scene/component.h"

namespace reef {

class Rigidbody;

/// Floats the body of its object in still water.
class Buoyancy : public Component {
public:
    float waterLevel = 0;
    /// Relative to the water's: the share of the body that lies under the surface at rest. Above 1 it sinks.
    float density = 0.5f;
    /// Of the body, whose middle is the object's origin.
    float height = 1;
    /// The share of the velocity that a second under water takes.
    float waterDrag = 3;

    DESCRIBE(Buoyancy, FIELDS(waterLevel, density, height, waterDrag), AT_LEAST(density, 0), AT_LEAST(height, 0),
             AT_LEAST(waterDrag, 0))

private:
    void Started() override;
    void PhysicsStep() override;

    Ref<Rigidbody> body;
};

}  // namespace reef
