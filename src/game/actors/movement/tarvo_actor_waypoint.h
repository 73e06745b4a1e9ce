#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Marks a place for creatures to go to. What shows it to a designer is hidden from the player.
class TarvoActorWaypoint : public Component {
public:
    DESCRIBE(TarvoActorWaypoint)

private:
    void Started() override;
};

}  // namespace reef
