#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace reef {

class TarvoNavigator;

/// A trigger below a creature of the navigation mesh, which edges it away from the others that it touches. Agents do
/// not avoid each other, so two that chase one target would end on one spot.
class ElbowRoom : public Component, public TriggerListener {
public:
    float speed = 4;

    DESCRIBE(ElbowRoom, FIELDS(speed), AT_LEAST(speed, 0))

private:
    void Created() override;
    void OnTriggerStay(Collider& other) override;

    Ref<TarvoNavigator> navigator;
};

}  // namespace reef
