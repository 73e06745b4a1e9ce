/*
 * Counts damage off the durability until none is left, then spreads one blast over several frames
 * and removes the object. Actors are hit through the global damage event and anything else by a
 * `TakeDamage` message, which is how one explosive sets off the next.
 */
#include "game/actors/damage/explodable.h"

#include "engine/physics/physics.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(Explodable)

void Explodable::Created() { collider = GetComponent<Collider>(); }

void Explodable::TakeDamage(float damage) {
    durability -= damage;
    // `exchange` sets the flag and returns its old value, so damage that arrives while the blast
    // is still spreading does not start a second one.
    if (durability > 0 || std::exchange(hasExploded, true)) return;
    if (collider) collider->SetEnabled(false);
    StartRoutine(Blast());
}

Routine Explodable::Blast() {
    const Vector3 position = transform().position();
    if (ExplosionEffect) Instantiate(ExplosionEffect, {.position = position, .rotation = transform().rotation()});

    // One a frame, so that a chain of explosions is seen to spread.
    const std::vector<Ref<Collider>> victims = Physics::OverlapSphere(position, BlastRadius, LayersAffected);
    for (const Ref<Collider> victim : victims) {
        // A victim found on the first frame may be destroyed before its turn comes.
        if (victim) Hit(*victim);
        co_await NextFrame();
    }
    Destroy(gameObject());
}

void Explodable::Hit(const Collider& victim) const {
    constexpr float kCriticalChance = 0.1f;
    DamageInfo hit{.type = DamageInfo::DamageType::Crushing,
                   .damage = static_cast<float>(blastDamage.Draw()),
                   .isCritical = Random::Value() < kCriticalChance};

    if (const Ref<TarvoActor> actor = victim.GetComponentInParent<TarvoActor>()) {
        hit.targetHandler = actor->damageHandler;
        ActorEvents::eventDamageDealt.Invoke(hit);
    } else {
        victim.SendMessage("TakeDamage", hit, Reach::Parents);
    }
}

}  // namespace reef
