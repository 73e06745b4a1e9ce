/*
 * Turns its object towards the target of the actor above it, at a limited speed, while that actor
 * is active and alive.
 */
#include "game/actors/combat/swivel.h"

#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(Swivel)

void Swivel::Created() { actor = GetComponentInParent<TarvoActor>(); }

void Swivel::Update() {
    if (!actor || !actor->combatant || !actor->isActive() || actor->isDead()) return;
    const Ref<Transform> target = actor->combatant->targetInfo.transform;
    if (!target) return;
    const Quaternion aim = LookRotation(target->position() - transform().position());
    // At 90 degrees per second, a frame of 0.02 s turns it by at most 1.8.
    transform().SetRotation(RotateTowards(transform().rotation(), aim, degreesPerSecond * Clock::deltaTime()));
}

}  // namespace reef
