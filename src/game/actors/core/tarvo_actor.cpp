/*
 * Sets an actor up, ties it to the game's events and starts its life. Creation gathers the sibling
 * components and subscribes to events, enabling settles the two view distances, and starting
 * splits into a player path and a creature path. Both paths copy the definition into `character`
 * before they announce the actor, so that listeners find a filled record. A creature also gets its
 * navigation agent, after a delay, and its decision loop. The methods here share
 * `activeTargetInfo`, `readinessState` and `isTicking` with the code that thinks, moves and dies.
 */
#include "game/actors/core/tarvo_actor.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/actors/combat/tarvo_combatant.h"
#include "game/actors/combat/tarvo_factions.h"
#include "game/actors/combat/tarvo_sensors.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/damage/damage_reactions.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/actors/movement/tarvo_audio.h"
#include "game/actors/movement/tarvo_navigator.h"
#include "game/core/events/game_events.h"
#include "game/core/player_data/player_manager.h"
#include "game/core/state/game_difficulty.h"
#include "game/player/shark/player_controller.h"
#include "game/ui/hud/character_stat_meter.h"

namespace reef {
namespace {

/// Seconds that a new creature is left to settle before it is put on the navigation mesh.
constexpr float kAgentDelay = 1;

}  // namespace

REGISTER(TarvoActor, TarvoActor::EffectTargetPoints, TargetInfo)

void TarvoActor::Created() {
    // Must come before TakeName(), which puts the id into the object's name.
    instanceID = gameObject().instanceId();
    playerManager = FindComponent<PlayerManager>();
    TakeName();
    FindParts();
    if (isPlayerCharacter && playerManager) playerManager->SetPlayerActor(this);

    GameEvents::eventReachLevelEndGoal.AddListener(this, &TarvoActor::OnPlayerCompleteLevel);
    GameEvents::eventStartNewLevel.AddListener(this, &TarvoActor::OnStartNewLevel);
    GameEvents::eventPlayerScoreIncrease.AddListener(this, &TarvoActor::OnPlayerScoreIncrease);
    ActorEvents::eventDamageDealt.AddListener(this, &TarvoActor::OnDamageDealt);
    ActorEvents::eventActorKilled.AddListener(this, &TarvoActor::OnActorKilled);
}

void TarvoActor::TakeName() {
    if (!characterDefinition) return;
    std::string& name = gameObject().name;
    // With id 12, an object called "Crab(Clone)" becomes "Crab (id:12)" if `useActorDataName` is
    // off; otherwise the definition's name stands in front of the id.
    name = Format("{0} (id:{1})", useActorDataName ? characterDefinition->name : ReplaceAll(name, "(Clone)", ""),
                  instanceID);
}

void TarvoActor::FindParts() {
    rigidBody = GetComponent<Rigidbody>();
    animator = GetComponent<TarvoAnimator>();
    audio = GetComponent<TarvoAudio>();
    damageHandler = GetComponent<TarvoDamageHandler>();
    factions = GetComponent<TarvoFactions>();
    // For the player these three stay empty, which is why the shared methods test them before use.
    if (!isPlayerCharacter) {
        combatant = GetComponent<TarvoCombatant>();
        navigator = GetComponent<TarvoNavigator>();
        sensors = GetComponent<TarvoSensors>();
    }
    attackables = GetComponents<I_Damagable>();
    skinnedMeshRenderers = GetComponentsInChildren<SkinnedMeshRenderer>();

    auto& [head, mainHand, offHand, upperBody, root, leftFoot, rightFoot] = effectTargetPoints;
    // The loop goes over pointers to the fields themselves, so the fallback is written into
    // `effectTargetPoints` and not into a copy.
    for (Ref<Transform>* point : {&head, &mainHand, &offHand, &upperBody, &root, &leftFoot, &rightFoot}) {
        if (!*point) *point = transform();
    }
}

void TarvoActor::Enabled() {
    if (const Ref<GameObject> player = FindObjectWithTag("Player")) localPlayer = player->transform();
    if (const Ref<Camera> camera = Camera::Main()) {
        // -1 is replaced once by the far plane, so enabling the actor again keeps the distance
        // found the first time. A distance set in the data, such as 40, is left alone.
        if (maxActiveDistance <= -1) maxActiveDistance = camera->farClipPlane;
        if (maxRenderDistance <= -1) maxRenderDistance = camera->farClipPlane;
    }
}

void TarvoActor::Started() {
    if (moveToRoot) transform().SetParent(nullptr);
    if (isPlayerCharacter) {
        StartAsPlayer();
    } else {
        StartAsCreature();
    }
}

void TarvoActor::StartAsPlayer() {
    ActorEvents::eventLoadCharacterData.Invoke(this);
    // Every round starts from the definition, whatever has just been loaded.
    InstantiateCharacter(characterDefinition);
    ActorEvents::eventRegisterPlayer.Invoke(this);
    if (invokeNewLevelEventOnStart) GameEvents::eventStartNewLevel.Invoke(character->level);
}

void TarvoActor::StartAsCreature() {
    if (characterDefinition) {
        InstantiateCharacter(characterDefinition);
        // Changes only this creature's copy, so it has to follow InstantiateCharacter().
        character->ApplyDifficulty(GameDifficulty::modifiedDifficulty());
        ActorEvents::eventRegisterNPC.Invoke(this);
        const Ref<PlayerController> player = FindComponent<PlayerController>();
        // A first target only: ChooseTarget() overwrites it at the first thought with what the
        // combatant or the navigator has.
        if (player) activeTargetInfo = {player->actor(), player->transform()};
    }
    CallAfter(kAgentDelay, &TarvoActor::EnableNavMeshAgent);
    StartThinking();
}

void TarvoActor::Disabled() {
    // The loop is stopped and the flag cleared together, so that Update() starts a new loop if the
    // creature is enabled again.
    decisionLoop.Stop();
    isTicking = false;
}

void TarvoActor::InstantiateCharacter(AssetRef<ActorCharacterData> definition) {
    // Each actor works on its own copy; score, lives and meters would otherwise change in the
    // definition that others share.
    character = definition.Copy();
    character->actor = this;
}

bool TarvoActor::HasEffectState(const AssetRef<EffectStateDefinition>& state) const {
    return std::ranges::find(effectStates, state) != effectStates.end();
}

// An empty list gives false.
bool TarvoActor::HasEffectStates(const std::vector<AssetRef<EffectStateDefinition>>& states) const {
    return std::ranges::any_of(states, [this](const auto& state) { return HasEffectState(state); });
}

float TarvoActor::AngleToActiveTarget() const {
    return HaveActiveTarget() && navigator ? navigator->AngleToTarget(*activeTargetInfo.transform) : 0;
}

void TarvoActor::ResetTargets() {
    // The parts keep targets of their own, and ChooseTarget() copies from them, so clearing
    // `activeTargetInfo` alone would last only until the next thought.
    if (combatant) combatant->ResetTarget();
    if (navigator) navigator->ResetTarget();
    activeTargetInfo = {};
}

void TarvoActor::EnableNavMeshAgent() {
    // The delayed call from StartAsCreature() can arrive after the creature has died, and must not
    // switch the agent of a body back on.
    if (navigator && navigator->navMeshAgent && !isDead()) navigator->navMeshAgent->SetEnabled(true);
}

void TarvoActor::DisableNavMeshAgent() {
    // Kinematic, so that forces and gravity do not move the body once the agent has let go of it.
    if (rigidBody) rigidBody->isKinematic = true;
    if (navigator && navigator->navMeshAgent) navigator->navMeshAgent->SetEnabled(false);
}

void TarvoActor::Taunt() {
    if (animator) animator->ProcessAnimatorParameterList(animator->tauntTriggers, animator->tauntAnimBlendValue);
}

Routine TarvoActor::ProcessCharacterInteraction() { co_await NextFrame(); }

void TarvoActor::DisableColliders(const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider> collider : colliders) {
        if (collider) collider->SetEnabled(false);
    }
}

void TarvoActor::OnPlayerCompleteLevel() {
    if (isPlayerCharacter) return;
    // `isTicking` stays set, so that no new loop is started.
    decisionLoop.Stop();
    if (navigator) navigator->SetSpeed(0);
}

void TarvoActor::OnStartNewLevel() {
    if (!isPlayerCharacter) Destroy(gameObject());
}

void TarvoActor::OnPlayerScoreIncrease(int value) {
    // The event reaches each actor that listens, so creatures with a record add the value as well.
    // The sum stops at the limit of the type instead of wrapping round.
    if (character) character->score = SaturatingAdd(character->score, value);
}

void TarvoActor::OnDamageDealt(const DamageInfo& damageInfo) {
    // Runs for damage dealt to anyone, not just to this actor; the combatant gets the whole
    // `damageInfo` to sort that out.
    if (combatant && !isDead()) combatant->EventActorAttacked(damageInfo);
}

}  // namespace reef
