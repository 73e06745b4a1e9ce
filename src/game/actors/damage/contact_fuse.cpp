/*
 * Sets off the explosive beside it by dealing it exactly the durability it has left, which brings
 * it to zero.
 */
#include "game/actors/damage/contact_fuse.h"

#include "engine/physics/collider.h"
#include "game/actors/damage/explodable.h"

namespace reef {

REGISTER(ContactFuse)

void ContactFuse::OnTriggerEnter(Collider& other) {
    if (other.isTrigger || other.gameObject().tag() != victimTag) return;
    const Ref<Explodable> charge = GetComponent<Explodable>();
    charge->TakeDamage(charge->durability);
}

}  // namespace reef
