#pragma once

#include <string>

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace reef {

/// Sets off the `Explodable` beside it when a solid collider with a certain tag touches its trigger.
class ContactFuse : public Component, public TriggerListener {
public:
    std::string victimTag = "Player";

    DESCRIBE(ContactFuse, FIELDS(victimTag))

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace reef
