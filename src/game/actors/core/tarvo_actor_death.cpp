// How an actor dies, and how the player comes back.

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/emission_fader.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/actors/movement/tarvo_audio.h"
#include "game/core/behaviours/destroy_on_timer.h"
#include "game/core/events/game_events.h"

namespace reef {
namespace {

constexpr float kTauntChance = 0.8f;
constexpr Vector3 kSinking{0, -2, 0};
constexpr float kScanDelayAfterRespawn = 2;

}  // namespace

// Each living actor hears of each kill. The victim takes its own death from here, and a creature
// that was hunting the victim lets go of it. The dead return at once, so a second report of the
// same death neither scores nor plays anything again.
void TarvoActor::OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer) {
    if (isDead()) return;
    if (victim == this) return isPlayerCharacter ? DieAsPlayer() : DieAsCreature(killer);

    if (!isPlayerCharacter && victim && victim == activeTargetInfo.actor) {
        activeTargetInfo = {};
        if (Random::Value() < kTauntChance) Taunt();
    }
}

void TarvoActor::DieAsCreature(Ref<TarvoActor> killer) {
    if (killer && killer->isPlayerCharacter && character) {
        GameEvents::eventPlayerScoreIncrease.Invoke(character->experience);
    }
    // Set before the clean-up: from here on Update() returns early, Tick() ends its loop and
    // EnableNavMeshAgent() does nothing.
    readinessState = ReadinessStates::Dead;
    ResetTargets();
    // Done for creatures only. The player keeps its colliders, since it may come back in the same
    // body.
    DisableColliders(GetComponentsInChildren<Collider>());
    DisableNavMeshAgent();

    // The settings are filled in by the callback, from this actor's own times: by default the body
    // lies for 30 seconds and sinks for 5.
    gameObject().AddComponent<DestroyOnTimer>([this](DestroyOnTimer& removal) {
        removal.delayTime = removeTime;
        removal.transitionVector = kSinking;
        removal.transitionTime = transitionTime;
    });
    FadeEmissions();
    ShowDeath();
}

void TarvoActor::DieAsPlayer() {
    readinessState = ReadinessStates::Dead;
    ShowDeath();
    GameEvents::eventPlayerKilled.Invoke();
    // Any count but 0 leads to a respawn, a negative one included.
    if (character->extraLives != 0) {
        StartRoutine(QueuePlayerRespawn(removeTime));
    } else {
        GameEvents::eventGameOver.Invoke();
    }
}

void TarvoActor::ShowDeath() {
    if (animator) animator->ProcessAnimatorParameterList(animator->deathTriggers, animator->dieAnimBlendValue);
    if (audio) audio->PlayRandomSoundFromList(audio->deathSounds, true);
}

void TarvoActor::FadeEmissions() {
    for (const Ref<EmissionFader> fader : GetComponentsInChildren<EmissionFader>()) fader->TriggerFade();
}

Routine TarvoActor::QueuePlayerRespawn(float delay) {
    ActorEvents::eventDisablePlayerControl.Invoke();
    co_await Seconds(delay);
    // The life is taken after the wait, not at the moment of death, so `extraLives` still shows
    // the old count while the player lies dead.
    character->SubtractExtraLife(1);
    if (animator) animator->SetTrigger("Respawn");

    co_await NextFrame();
    character->FillMeters();
    // Until this line the player counts as dead, and OnActorKilled() ignores further kills. The
    // meters are filled first, so that it never counts as alive with the meters it died with.
    readinessState = ReadinessStates::Alert;
    actionState = ActionStates::Idle;
    // Drops the speed left over from before the respawn, which would otherwise carry the body on.
    if (rigidBody) rigidBody->velocity = rigidBody->angularVelocity = {};
    GameEvents::eventLocalPlayerRespawn.Invoke(instanceID);
}

void TarvoActor::Respawn() {
    ResetTargets();
    // Leaving `Dead` is enough to bring thinking back: if Tick() has ended, it has cleared
    // `isTicking`, and Update() starts a new loop.
    readinessState = ReadinessStates::Alert;
    actionState = ActionStates::Spawning;
    if (combatant) combatant->QueueVisualScanning(kScanDelayAfterRespawn);
}

}  // namespace reef
