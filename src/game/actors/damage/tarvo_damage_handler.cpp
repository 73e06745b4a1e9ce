/*
 * Carries out the hits meant for its actor: it spawns effects, lowers the health, plays sounds,
 * and then either starts a hit reaction or announces the death. Handlers listen to shared global
 * events, so each one first compares the target or the victim with its own. Death effects are not
 * run by the hit itself but in answer to the kill event, which comes back to this same handler.
 */
#include "game/actors/damage/tarvo_damage_handler.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/actors/movement/tarvo_audio.h"

namespace reef {

REGISTER(TarvoDamageHandler)

void TarvoDamageHandler::Created() {
    actor = GetComponent<TarvoActor>();
    ActorEvents::eventDamageDealt.AddListener(this, &TarvoDamageHandler::OnDamageDealt);
    ActorEvents::eventDamageDealtHard.AddListener(this, &TarvoDamageHandler::TakeDamage);
    ActorEvents::eventActorKilled.AddListener(this, &TarvoDamageHandler::OnActorKilled);
}

// Turns away hits that an actor deals to itself, hits on the dead, and hits while the component is
// off. A hit without a source passes. Hard hits skip these checks, because their event calls
// `TakeDamage` directly.
void TarvoDamageHandler::Damage(DamageInfo& damageInfo) {
    if (isActiveAndEnabled() && actor && damageInfo.sourceActor != actor && !actor->isDead()) TakeDamage(damageInfo);
}

void TarvoDamageHandler::TakeDamage(DamageInfo& damageInfo) {
    // An actor has no record, and cannot be hurt, until it has started.
    if (damageInfo.targetHandler != this || !actor || !actor->character) return;

    Spawn(damageSpawnObjects, damageInfo.sourceActor);
    // Invincibility spares only the health. The spawned effects, the event and the sounds still
    // follow.
    if (!actor->isInvincible) actor->character->TakeDamage(damageInfo);
    OnActorDamagedEvent.Invoke();
    PlayHitSounds(damageInfo.type);

    // Less than one point of health counts as death: 0.6 left kills, while 1 does not.
    if (actor->character->health < 1) {
        AnnounceKill(damageInfo.sourceActor);
    } else if (const Ref<TarvoAnimator> animator = actor->animator) {
        animator->ProcessAnimatorParameterList(animator->hitFrontTriggers, animator->hitAnimBlendValue);
    }
}

void TarvoDamageHandler::Spawn(const std::vector<Ref<GameObject>>& templates, Ref<TarvoActor> attacker) const {
    for (const Ref<GameObject> original : templates) {
        if (!original) continue;
        const Ref<GameObject> copy = Instantiate(original, {.position = transform().position()});
        // A copy takes on the attacker's velocity, so debris flies on the way the attacker was
        // moving. Without an attacker or its body, the copy stays as it was spawned.
        if (!inheritPhysicsForces || !copy || !attacker || !attacker->rigidBody) continue;
        if (const Ref<Rigidbody> body = copy->GetComponent<Rigidbody>()) body->velocity = attacker->rigidBody->velocity;
    }
}

void TarvoDamageHandler::PlayHitSounds(DamageInfo::DamageType type) const {
    using enum DamageInfo::DamageType;
    if (!actor->audio) return;
    if (type == Crushing || type == Piercing || type == Slashing) actor->audio->PlayImpact();
    actor->audio->CryInPain();
}

void TarvoDamageHandler::AnnounceKill(Ref<TarvoActor> killer) {
    // Hard hits and messages still reach the dead, and a listener may hit the victim before it knows that it is.
    if (actor->isDead() || isAnnouncingKill) return;
    isAnnouncingKill = true;
    ActorEvents::eventActorKilled.Invoke(actor, killer);
    isAnnouncingKill = false;
    Log::Info("Actor Killed(victim:{0}, killer:{1})", gameObject().name, killer ? killer->gameObject().name : "");
}

void TarvoDamageHandler::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer) {
    if (!actor || victim != actor) return;
    if (hideMeshOnDeath) {
        for (const auto& mesh : GetComponentsInChildren<SkinnedMeshRenderer>()) mesh->SetEnabled(false);
    }
    Spawn(deathSpawnObjects, killer);
    OnActorKilledEvent.Invoke();
}

bool TarvoDamageHandler::IsDamageCritical(const TarvoActor& attacker) {
    return attacker.character && Random::Value() < attacker.character->criticalChance;
}

// Reads the attacker's record without a check. `IsDamageCritical` is true only if there is one, so
// ask it first. 20 damage with a multiplier of 1.5 gives 30.
float TarvoDamageHandler::CalculateCriticalDamage(const TarvoActor& attacker, float damage) {
    return damage * attacker.character->criticalMultiplier;
}

// The added 1 leaves damage whole at a resistance of 0. A resistance of 3 lets a quarter through,
// so 20 becomes 5.
float TarvoDamageHandler::CalculateMitigatedDamage(const TarvoActor& victim, float damage) {
    return Ratio(damage, victim.character->resistance + 1);
}

}  // namespace reef
