#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "game/actors/damage/damage_info.h"

namespace reef {

class Rigidbody;
class TrailRenderer;

/// A shot that carries an ability's hit to whatever solid thing it meets. List it ahead of its object's
/// `TarvoDamageDealer`, so that the dealer knows the shooter by the time that it hears of the contact.
class TarvoProjectile : public Component, public TriggerListener, public CollisionListener {
public:
    int manaCost = 5;
    bool startActive = true;
    bool persistAfterCollision = false;
    /// One that persists stays stuck in what it hit.
    bool isSticky = false;
    Ref<GameObject> impactEffect;
    LayerMask impactLayerMask;
    bool copyLayerMaskOnDamage = false;
    /// The force of the launch, and the speed that the aim reckons with. The two agree at a mass of 0.02.
    float velocity = 300;
    DamageInfo damageInfo;

    void Launch(float force);

    DESCRIBE(TarvoProjectile,
             FIELDS(manaCost, startActive, persistAfterCollision, isSticky, impactEffect, impactLayerMask,
                    copyLayerMaskOnDamage, velocity),
             STATE(damageInfo), OPERATIONS(Launch), AT_LEAST(manaCost, 0), AT_LEAST(velocity, 0))

private:
    void Created() override;
    void PhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    void HandOverHit();
    void StickIn(const Collider& other);

    Ref<Rigidbody> rigidbody;
    Ref<TrailRenderer> trailRenderer;
};

}  // namespace reef
