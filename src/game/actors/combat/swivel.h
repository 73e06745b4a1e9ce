#pragma once

#include "engine/scene/component.h"

namespace reef {

class TarvoActor;

/// Keeps its object, a part of a creature such as a turret's head, turned to whomever the creature is fighting.
class Swivel : public Component {
public:
    float degreesPerSecond = 180;

    DESCRIBE(Swivel, FIELDS(degreesPerSecond))

private:
    void Created() override;
    void Update() override;

    Ref<TarvoActor> actor;
};

}  // namespace reef
