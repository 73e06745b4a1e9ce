#pragma once

#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "game/actors/damage/damage_info.h"

namespace reef {

class ActorAbility;

/// Turns the contacts of a weapon, a blast or a hazard into hits.
class TarvoDamageDealer : public Component,
                          public TriggerListener,
                          public CollisionListener,
                          public ParticleContactListener {
public:
    /// Up to this radius a contact hits only what was touched.
    static constexpr float kPointRadius = 0.125f;

    /// What an area hit reaches.
    LayerMask layerMask;
    bool dealAOEDamageOnStart = false;
    bool dealDamageOnEnter = true;
    /// Makes it hit only once, unless it is a kill zone.
    bool disableColliderOnTrigger = true;
    float hitChance = 1;
    DamageInfo::DamageType damageType = DamageInfo::DamageType::None;
    Ref<GameObject> damageEffect;
    RangedInt damageRange{3, 5};
    float damageMultiplier = 1;
    float damageRadius = kPointRadius;
    float blastForce = 250;
    float blastForceMultiplier = 1;
    /// Filled anew for every hit.
    DamageInfo damageInfo;
    Ref<Collider> triggerCollider;

    void DealDamageToHandler(Ref<TarvoDamageHandler> handler);
    void DealAOEDamage();
    void ApplyPhysicsForces(Ref<GameObject> other) const;
    /// Hits the player, if inside the dealer's sphere.
    void DamageOverTimeTick();

    /// Rolls the damage. A miss gives a hit without a target.
    static DamageInfo CreateDamageInfoFromAbility(const ActorAbility& ability, TarvoActor& source,
                                                  const TarvoActor& target);

    DESCRIBE(TarvoDamageDealer,
             FIELDS(layerMask, dealAOEDamageOnStart, dealDamageOnEnter, disableColliderOnTrigger, hitChance, damageType,
                    damageEffect, damageRange, damageMultiplier, damageRadius, blastForce, blastForceMultiplier),
             BETWEEN(hitChance, 0, 1), ORDERED(damageRange), AT_LEAST(damageRange, 0), AT_LEAST(damageMultiplier, 0),
             AT_LEAST(damageRadius, 0), STATE(damageInfo),
             OPERATIONS(DealDamageToHandler, DealAOEDamage, ApplyPhysicsForces, DamageOverTimeTick))

private:
    void Created() override;
    void Started() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnParticleCollision(GameObject& other) override;

    bool isKillZone() const { return damageType == DamageInfo::DamageType::KillZone; }
    float RollDamage(const TarvoDamageHandler& handler) const;
    void HitInArea(Collider& collider);
    void PlaceDamageEffect(const Collider& touched) const;
};

}  // namespace reef
