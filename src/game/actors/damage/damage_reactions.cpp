#include "game/actors/damage/damage_reactions.h"

#include "engine/physics/rigidbody.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(IKnockback, ITakeDamage, IDebugInfo, IDestructible)

void IKnockback::Created() { rigidBody = GetComponent<Rigidbody>(); }

void IKnockback::OnAttackReceived(const DamageInfo& damageInfo) {
    constexpr float kLift = 0.5f;
    if (!rigidBody || !damageInfo.sourceActor) return;
    const Vector3 away = transform().position() - damageInfo.sourceActor->transform().position();
    rigidBody->AddForce(Normalized(away + kUp * kLift) * forceToAdd);
}

void ITakeDamage::Created() { actor = GetComponent<TarvoActor>(); }

void ITakeDamage::OnAttackReceived(const DamageInfo& damageInfo) {
    // The record is in the middle of taking this very hit, so all that is left is to see where it leads.
    if (actor->character->health - std::abs(damageInfo.damage) >= 1) return;
    for (const auto& destructible : GetComponents<IDestructible>()) destructible->OnDestruction(damageInfo.sourceActor);
}

}  // namespace reef
