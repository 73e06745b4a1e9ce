#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/actors/damage/damage_info.h"

namespace reef {

/// Takes the hits that are meant for the actor of its object, and announces that actor's death.
class TarvoDamageHandler : public Component {
public:
    float outgoingDamageModifier = 1;
    float incomingDamageModifier = 1;
    /// What it spawns flies off with the attacker's velocity.
    bool inheritPhysicsForces = true;
    std::vector<Ref<GameObject>> damageSpawnObjects;
    bool hideMeshOnDeath = false;
    std::vector<Ref<GameObject>> deathSpawnObjects;
    Event<> OnActorDamagedEvent;
    Event<> OnActorKilledEvent;
    Ref<TarvoActor> actor;

    /// Takes the hit unless the handler is switched off, or its actor is dead or dealt the hit itself.
    virtual void Damage(DamageInfo& damageInfo);
    /// Takes the hit if it names this handler.
    virtual void TakeDamage(DamageInfo& damageInfo);

    static bool IsDamageCritical(const TarvoActor& attacker);
    static float CalculateCriticalDamage(const TarvoActor& attacker, float damage);
    static float CalculateMitigatedDamage(const TarvoActor& victim, float damage);

    DESCRIBE(TarvoDamageHandler,
             FIELDS(outgoingDamageModifier, incomingDamageModifier, inheritPhysicsForces, damageSpawnObjects,
                    hideMeshOnDeath, deathSpawnObjects, OnActorDamagedEvent, OnActorKilledEvent),
             AT_LEAST(outgoingDamageModifier, 0), AT_LEAST(incomingDamageModifier, 0), STATE(actor),
             OPERATIONS(TakeDamage))

protected:
    void Created() override;

    virtual void OnDamageDealt(DamageInfo& damageInfo) { Damage(damageInfo); }
    virtual void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);

private:
    void Spawn(const std::vector<Ref<GameObject>>& templates, Ref<TarvoActor> attacker) const;
    void PlayHitSounds(DamageInfo::DamageType type) const;
    void AnnounceKill(Ref<TarvoActor> killer);

    bool isAnnouncingKill = false;
};

}  // namespace reef
