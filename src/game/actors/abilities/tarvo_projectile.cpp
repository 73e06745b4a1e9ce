/*
 * Flies a shot, turns it along its path and passes its hit on at contact. Trigger contacts and
 * collisions take the same way: HandOverHit gives the damage to a dealer, then the shot stays
 * loose, sticks or is destroyed.
 */
#include "game/actors/abilities/tarvo_projectile.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/effects/line_renderer.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_dealer.h"

namespace reef {

REGISTER(TarvoProjectile)

void TarvoProjectile::Created() {
    rigidbody = GetComponent<Rigidbody>();
    trailRenderer = GetComponent<TrailRenderer>();
}

void TarvoProjectile::Launch(float force) {
    if (force != 0) rigidbody->AddForce(transform().forward() * force);
}

void TarvoProjectile::PhysicsStep() {
    const Vector3 heading = rigidbody ? Normalized(rigidbody->velocity) : Vector3();
    if (heading == Vector3()) return;
    // Turns by a share of the remaining angle: about 2% in a step of 0.02 s.
    rigidbody->MoveRotation(LookRotation(Slerp(transform().forward(), heading, Clock::deltaTime())));
}

void TarvoProjectile::OnCollisionEnter(const Collision& collision) { OnTriggerEnter(*collision.collider); }

void TarvoProjectile::OnTriggerEnter(Collider& other) {
    if (other.isTrigger) return;
    HandOverHit();
    // A loose shot keeps its colliders, so each new contact hands the hit over again.
    if (persistAfterCollision && !isSticky) return;

    TarvoActor::DisableColliders(GetComponentsInChildren<Collider>());
    if (persistAfterCollision) {
        StickIn(other);
    } else {
        Destroy(gameObject());
    }
}

void TarvoProjectile::HandOverHit() {
    Ref<TarvoDamageDealer> dealer = GetComponent<TarvoDamageDealer>();
    if (impactEffect) {
        const Ref<GameObject> effect = Instantiate(impactEffect, {.position = transform().position()});
        // The shot's own dealer comes first; the effect's serves only in its absence.
        if (!dealer) dealer = effect->GetComponent<TarvoDamageDealer>();
    }
    if (!dealer) return;
    if (copyLayerMaskOnDamage) dealer->layerMask = impactLayerMask;
    DamageInfo::SetDamageInfo(damageInfo, dealer->damageInfo);
}

void TarvoProjectile::StickIn(const Collider& other) {
    constexpr float kStandOut = 0.8f;
    if (rigidbody) {
        rigidbody->isKinematic = true;
        rigidbody->useGravity = false;
    }
    if (trailRenderer) trailRenderer->SetEnabled(false);
    // Backs off from the surface against the flight: flying along x and meeting it at 5, the shot
    // rests at 4.2.
    transform().SetPosition(other.ClosestPointOnBounds(transform().position()) - transform().forward() * kStandOut);
    // Only the player carries the shot along; elsewhere it keeps its present parent.
    if (other.gameObject().tag() == "LocalPlayer") transform().SetParent(other.transform());
}

}  // namespace reef
