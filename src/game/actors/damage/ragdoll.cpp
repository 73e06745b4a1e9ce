/*
 * Spawns a ragdoll where the wrecked object stands and throws it with a single push.
 */
#include "game/actors/damage/ragdoll.h"

#include "engine/physics/rigidbody.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(Ragdoll, IDeathRagdoll)

void Ragdoll::ApplyForce(Vector3 forceVector) { ragdollTarget->AddForce(forceVector); }

void IDeathRagdoll::OnDestruction(Ref<TarvoActor> destroyer) {
    const Vector3 position = transform().position();
    // Without a destroyer this is zero and the push goes straight up: `lift` 0.5 and `force` 100
    // give 50.
    const Vector3 away = destroyer ? Normalized(position - destroyer->transform().position()) : Vector3();
    const Ref<Ragdoll> ragdoll = Instantiate(ragdollObject, {.position = position, .rotation = transform().rotation()});
    ragdoll->ApplyForce((away + kUp * lift) * force);
}

}  // namespace reef
