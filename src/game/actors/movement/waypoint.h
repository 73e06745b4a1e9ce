#pragma once

#include "engine/scene/component.h"

namespace reef {

/// A place marked by a shape that the player is not to see.
class Waypoint : public Component {
public:
    DESCRIBE(Waypoint)

private:
    void Started() override;
};

/// A `Waypoint` for creatures to go to.
class TarvoActorWaypoint : public Waypoint {
public:
    DESCRIBE(TarvoActorWaypoint)
};

}  // namespace reef
