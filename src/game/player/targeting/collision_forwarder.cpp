/*
 * Passes trigger and collision callbacks on to the events in GameEvents. Trigger events carry the
 * touching collider first and this object's own second, so that listeners can tell which volume
 * was touched; collision events carry only the collision.
 */
#include "game/player/targeting/collision_forwarder.h"

#include "engine/physics/collider.h"
#include "game/core/events/game_events.h"

namespace reef {

REGISTER(CollisionForwarder)

void CollisionForwarder::Created() { thisCollider = GetComponent<Collider>(); }

void CollisionForwarder::OnTriggerEnter(Collider& other) { GameEvents::eventTriggerEnter.Invoke(other, thisCollider); }

void CollisionForwarder::OnTriggerStay(Collider& other) { GameEvents::eventTriggerStay.Invoke(other, thisCollider); }

void CollisionForwarder::OnTriggerExit(Collider& other) { GameEvents::eventTriggerExit.Invoke(other, thisCollider); }

void CollisionForwarder::OnCollisionEnter(const Collision& collision) {
    GameEvents::eventCollisionEnter.Invoke(collision);
}

}  // namespace reef
