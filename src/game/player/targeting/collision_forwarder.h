#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"

namespace reef {

/// Tells the whole game, through `GameEvents`, what touches the collider of its object.
class CollisionForwarder : public Component, public TriggerListener, public CollisionListener {
public:
    Ref<Collider> thisCollider;

    DESCRIBE(CollisionForwarder)

private:
    void Created() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
};

}  // namespace reef
