/*
 * Turns a contact, a blast at the start or an ability into a `DamageInfo`. Contacts store the
 * source and the target in the shared `damageInfo`, then hit either one handler or everything
 * within the radius. `DealDamageToHandler` rolls each hit into that same record and sends it
 * through the global damage event, so the record holds only the latest hit. Ability hits are built
 * apart from it and returned to the caller, who has to send them.
 */
#include "game/actors/damage/tarvo_damage_dealer.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/actors/abilities/actor_ability.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "game/core/state/game_difficulty.h"

namespace reef {
namespace {

/// The difficulty scales all damage but the player's.
float DamageFactorOf(Ref<TarvoActor> source) {
    // A hit without a source is scaled by the difficulty too.
    return source && source->isPlayerCharacter ? 1 : GameDifficulty::modifiedDifficulty();
}

}  // namespace

REGISTER(TarvoDamageDealer)

void TarvoDamageDealer::Created() {
    triggerCollider = GetComponent<Collider>();
    // A kill zone's collider keeps its own setting, so it may be solid and work through
    // `OnCollisionEnter`.
    if (triggerCollider && !isKillZone()) triggerCollider->isTrigger = true;
}

void TarvoDamageDealer::Started() {
    if (!dealAOEDamageOnStart) return;
    // This record has no source and no target, so `HitInArea` falls through to its last branch:
    // each collider gets a `TakeDamage` message with the one amount drawn here, and `hitChance`
    // plays no part.
    damageInfo = {.type = damageType, .damage = static_cast<float>(damageRange.Draw())};
    DealAOEDamage();
}

void TarvoDamageDealer::DealDamageToHandler(Ref<TarvoDamageHandler> handler) {
    // A chance of 0.25 lets about a quarter of the hits through. A miss leaves `damageInfo` as it
    // was.
    if (!handler || Random::Value() > hitChance) return;
    const Ref<TarvoActor> source = damageInfo.sourceActor;

    damageInfo.type = damageType;
    damageInfo.damage = RollDamage(*handler);
    damageInfo.targetHandler = handler;
    if (source && !isKillZone()) damageInfo.isCritical = TarvoDamageHandler::IsDamageCritical(*source);
    if (source && damageInfo.isCritical) {
        damageInfo.damage = TarvoDamageHandler::CalculateCriticalDamage(*source, damageInfo.damage);
    }
    ActorEvents::eventDamageDealt.Invoke(damageInfo);
}

// A kill zone deals exactly the health that the victim has left. Other damage is cut to a whole
// number: a draw of 5 at a difficulty factor of 1.5 gives 7.5, and so 7.
float TarvoDamageDealer::RollDamage(const TarvoDamageHandler& handler) const {
    if (isKillZone()) return handler.actor && handler.actor->character ? handler.actor->character->health : 0;
    return std::trunc(DamageFactorOf(damageInfo.sourceActor) * static_cast<float>(damageRange.Draw()));
}

void TarvoDamageDealer::DealAOEDamage() {
    for (const Ref<Collider> collider : Physics::OverlapSphere(transform().position(), damageRadius, layerMask)) {
        if (collider) HitInArea(*collider);
    }
}

void TarvoDamageDealer::HitInArea(Collider& collider) {
    const Ref<TarvoDamageHandler> handler = collider.GetComponentInParent<TarvoDamageHandler>();
    // The attacker's own handler is kept out of this branch, so a blast rolls no hit against
    // whoever caused it.
    if (handler && damageInfo.sourceActor && handler != damageInfo.sourceActor->damageHandler) {
        DealDamageToHandler(handler);
    } else if (damageInfo.targetHandler) {
        damageInfo.targetHandler->SendMessage("TakeDamage", damageInfo, Reach::Children);
    } else {
        collider.SendMessage("TakeDamage", damageInfo, Reach::Children);
    }
    // The push is given whichever way the damage went, and even when the roll missed.
    ApplyPhysicsForces(collider.gameObject());
}

void TarvoDamageDealer::ApplyPhysicsForces(Ref<GameObject> other) const {
    if (const Ref<Rigidbody> body = other ? other->GetComponent<Rigidbody>() : nullptr) {
        body->AddExplosionForce(blastForce * blastForceMultiplier, transform().position(), damageRadius);
    }
}

void TarvoDamageDealer::DamageOverTimeTick() {
    // The trigger collider has to be a sphere, as its radius sets the area that is searched.
    const float radius = triggerCollider.As<SphereCollider>()->radius;
    for (const Ref<Collider> collider : Physics::OverlapSphere(transform().position(), radius)) {
        const Ref<TarvoActor> actor = collider ? collider->GetComponent<TarvoActor>() : nullptr;
        if (actor && actor->isPlayerCharacter) DealDamageToHandler(actor->damageHandler);
    }
}

void TarvoDamageDealer::OnTriggerEnter(Collider& other) {
    if (!dealDamageOnEnter) return;
    // Looked up on the first contact and then kept. It must be set before the area hit, which
    // compares each handler with the source's.
    if (!damageInfo.sourceActor) damageInfo.sourceActor = GetComponentInParent<TarvoActor>();
    if (other.isTrigger) return;
    // Switched off before any damage is dealt, so that later contacts do not hit again. A kill
    // zone stays on for the next victim.
    if (disableColliderOnTrigger && !isKillZone() && triggerCollider) triggerCollider->SetEnabled(false);

    damageInfo.targetHandler = other.GetComponentInParent<TarvoDamageHandler>();
    // The default radius equals `kPointRadius`, so a dealer hits only what it touched until its
    // radius is raised.
    if (damageRadius > kPointRadius) {
        DealAOEDamage();
    } else {
        DealDamageToHandler(damageInfo.targetHandler);
        ApplyPhysicsForces(other.gameObject());
    }
    if (damageEffect) PlaceDamageEffect(other);
}

void TarvoDamageDealer::OnCollisionEnter(const Collision& collision) { OnTriggerEnter(*collision.collider); }

void TarvoDamageDealer::PlaceDamageEffect(const Collider& touched) const {
    // The effect needs a surface in front of the dealer, since its rotation comes from that
    // surface's normal. If the ray meets nothing, no effect is placed.
    const auto hit = Physics::Raycast({transform().position(), transform().forward()});
    if (hit) Instantiate(damageEffect, {touched.transform(), hit->transform().position(), Euler(hit->normal)});
}

void TarvoDamageDealer::OnParticleCollision(GameObject& other) {
    const Ref<Collider> collider = other.GetComponent<Collider>();
    if (collider && collider->isTrigger) return;

    damageInfo.sourceActor = GetComponentInParent<TarvoActor>();
    damageInfo.targetHandler = other.GetComponent<TarvoDamageHandler>();
    if (!damageInfo.targetHandler) return;
    DealDamageToHandler(damageInfo.targetHandler);
    if (damageRadius > kPointRadius && !isKillZone()) DealAOEDamage();
}

DamageInfo TarvoDamageDealer::CreateDamageInfoFromAbility(const ActorAbility& ability, TarvoActor& source,
                                                          const TarvoActor& target) {
    DamageInfo hit{.type = ability.damageType, .sourceActor = source};
    const auto roll = static_cast<float>(Random::Range(ability.damageMin, ability.damageMax));
    // A `defense` of 0.3 makes about 30 in 100 attacks miss. The hit then goes back with zero
    // damage and no target, and handlers ignore it because the target is not theirs. The target
    // must have its record by now.
    if (Random::Value() < target.character->defense) return hit;

    hit.damage = DamageFactorOf(source) * roll;
    hit.targetHandler = target.damageHandler;
    hit.isCritical = TarvoDamageHandler::IsDamageCritical(source);
    // The critical multiplier comes before the resistance: 10 damage with a multiplier of 2
    // becomes 20, and a resistance of 1 then halves it to 10.
    if (hit.isCritical) hit.damage = TarvoDamageHandler::CalculateCriticalDamage(source, hit.damage);
    // Resistance counts again when the hit lands.
    if (target.character->resistance > 0) hit.damage = TarvoDamageHandler::CalculateMitigatedDamage(target, hit.damage);
    return hit;
}

}  // namespace reef
