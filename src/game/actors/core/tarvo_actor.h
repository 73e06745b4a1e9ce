#pragma once

#include <limits>
#include <vector>

#include "engine/scene/component.h"
#include "game/actors/core/actor_character_data.h"
#include "game/actors/core/target_info.h"

namespace reef {

class CharacterStatMeter;
class Collider;
class EffectStateDefinition;
class I_Damagable;
class PlayerController;
class PlayerInventory;
class PlayerManager;
class Rigidbody;
class SkinnedMeshRenderer;
class TarvoAnimator;
class TarvoAudio;
class TarvoCombatant;
class TarvoDamageHandler;
class TarvoFactions;
class TarvoNavigator;
class TarvoSensors;

/// The hub of a creature or of the player's shark. It owns the character record, knows the actor's other parts, makes
/// a creature think and move, and carries out death and respawn.
class TarvoActor : public Component {
public:
    enum class ReadinessStates { Dead, Distracted, Alert, Aggro };
    enum class ActionStates { Spawning, Idle, Roaming, Interacting };

    /// Where effects appear. A point that is left empty is the actor itself.
    struct EffectTargetPoints {
        Ref<Transform> head, mainHand, offHand, upperBody, root, leftFoot, rightFoot;

        DESCRIBE(EffectTargetPoints, FIELDS(head, mainHand, offHand, upperBody, root, leftFoot, rightFoot))
    };

    bool debugLog = false;
    bool isPlayerCharacter = false;
    int energyDrain = 1;
    float energyDrainTick = 0.5f;
    int energyReharge = 1;
    float energyRehargeTick = 1;
    int manaRecharge = 1;
    float manaRechargeTick = 1;
    bool invokeNewLevelEventOnStart = false;
    bool moveToRoot = true;
    bool useActorDataName = true;
    /// From the player: within these it thinks and moves, and is drawn. -1 takes the camera's far plane.
    float maxActiveDistance = -1;
    float maxRenderDistance = -1;
    AssetRef<ActorCharacterData> characterDefinition;
    /// Empty until the actor has started.
    AssetRef<ActorCharacterData> character;
    /// Seconds that a body lies before it sinks, or the player waits to respawn.
    float removeTime = 30;
    /// Seconds that the body takes to sink.
    float transitionTime = 5;
    bool isInvincible = false;
    ReadinessStates readinessState = ReadinessStates::Alert;
    ActionStates actionState = ActionStates::Idle;
    std::vector<AssetRef<EffectStateDefinition>> effectStates;
    /// Seconds between two thoughts.
    RangedFloat reactionTime{0.2f, 0.335f};
    float interactDistance = 1.5f;
    float interactAngle = 2.5f;
    /// How far its call to allies carries.
    int socialRange = 10;
    EffectTargetPoints effectTargetPoints;
    TargetInfo activeTargetInfo;

    bool isTicking = false;
    int instanceID = 0;
    float distanceToLocalPlayer = 0;
    float distanceToActiveTarget = std::numeric_limits<float>::max();

    // Its parts, found at creation. Any may be missing, and the player has no combatant, navigator or sensors.
    Ref<Rigidbody> rigidBody;
    Ref<PlayerController> playerController;
    Ref<TarvoAnimator> animator;
    Ref<TarvoAudio> audio;
    Ref<TarvoCombatant> combatant;
    Ref<TarvoDamageHandler> damageHandler;
    Ref<TarvoFactions> factions;
    Ref<TarvoNavigator> navigator;
    Ref<TarvoSensors> sensors;
    Ref<PlayerInventory> inventory;
    std::vector<Ref<I_Damagable>> attackables;
    std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers;
    Ref<CharacterStatMeter> hudVitalityBar;
    Ref<Transform> localPlayer;
    Ref<PlayerManager> playerManager;

    bool isDead() const { return readinessState == ReadinessStates::Dead; }
    bool isActive() const { return distanceToLocalPlayer < maxActiveDistance; }
    bool shouldRender() const { return distanceToLocalPlayer < maxRenderDistance; }

    void InstantiateCharacter(AssetRef<ActorCharacterData> definition);
    bool HasEffectState(const AssetRef<EffectStateDefinition>& state) const;
    /// Whether it has any of them.
    bool HasEffectStates(const std::vector<AssetRef<EffectStateDefinition>>& states) const;
    void SetInventory(Ref<PlayerInventory> newInventory) { inventory = newInventory; }

    bool HaveActiveTarget() const { return static_cast<bool>(activeTargetInfo.transform); }
    float AngleToActiveTarget() const;
    void ResetTargets();
    void EnableNavMeshAgent();
    void DisableNavMeshAgent();
    void Taunt();

    void Respawn();
    Routine QueuePlayerRespawn(float delay);
    void FadeEmissions();

    void PollPlayerInput() {}
    Routine ProcessCharacterInteraction();
    static bool IsLayerInMask(int layer, LayerMask mask) { return mask.Contains(layer); }
    static void DisableColliders(const std::vector<Ref<Collider>>& colliders);

    DESCRIBE(TarvoActor,
             FIELDS(debugLog, isPlayerCharacter, energyDrain, energyDrainTick, energyReharge, energyRehargeTick,
                    manaRecharge, manaRechargeTick, invokeNewLevelEventOnStart, moveToRoot, useActorDataName,
                    maxActiveDistance, maxRenderDistance, characterDefinition, removeTime, transitionTime, isInvincible,
                    readinessState, actionState, effectStates, reactionTime, interactDistance, interactAngle,
                    socialRange, effectTargetPoints, activeTargetInfo, hudVitalityBar),
             AT_LEAST(energyDrainTick, 0), AT_LEAST(energyRehargeTick, 0), AT_LEAST(manaRechargeTick, 0),
             AT_LEAST(removeTime, 0), AT_LEAST(transitionTime, 0), ORDERED(reactionTime), AT_LEAST(reactionTime, 0),
             AT_LEAST(interactDistance, 0),
             STATE(character, isTicking, instanceID, distanceToLocalPlayer, distanceToActiveTarget),
             PROPERTIES(isDead, isActive, shouldRender),
             OPERATIONS(ResetTargets, EnableNavMeshAgent, DisableNavMeshAgent, Taunt, Respawn, QueuePlayerRespawn,
                        FadeEmissions),
             AT_LEAST(maxActiveDistance, 0), AT_LEAST(maxRenderDistance, 0), AT_LEAST(interactAngle, 0))

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Update() override;
    void Disabled() override;

    void TakeName();
    void FindParts();
    void StartAsPlayer();
    void StartAsCreature();
    void OnPlayerCompleteLevel();
    void OnStartNewLevel();
    void OnPlayerScoreIncrease(int value);
    void OnDamageDealt(const DamageInfo& damageInfo);

    // In tarvo_actor_mind.cpp.
    void StartThinking();
    Routine Tick();
    void Think();
    void ChooseTarget();
    void MeasureDistances();
    ActionStates CurrentAction() const;
    void Move();
    float RoamingSpeed() const;
    void PlayGait(float speed);

    // In tarvo_actor_death.cpp.
    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
    void DieAsCreature(Ref<TarvoActor> killer);
    void DieAsPlayer();
    void ShowDeath();

    Task decisionLoop;
};

}  // namespace reef
