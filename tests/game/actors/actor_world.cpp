/*
 * Supplies the definitions and templates from which the actor tests build their worlds, as data
 * files held in text. Templates refer to definitions by path and key, and the hunter is laid over
 * the prey, so a change to the prey changes the hunter too. Many tests rely on the exact numbers
 * here, above all on health and damage.
 */
#include "game/actors/actor_world.h"

namespace reef {

void ActorWorld::ProvideTemplates() {
    // Fish has 10 health, so a hit of 10 kills a prey or a hunter, while a Shark survives several
    // Snaps. Snap starts the Attack state through its trigger, and the clip's event at 0.2 seconds
    // activates the ability. Snap already names the shot template, which is provided last.
    ProvideDataFile("definitions/test", R"(
Shark: {type: ActorCharacterData, health: 100, maxHealth: 100, maxEnergy: 50}
Fish: {type: ActorCharacterData, maxHealth: 10, experience: 7}
Sharks: {type: FactionDefinition}
Eels: {type: FactionDefinition}
Crabs: {type: FactionDefinition}
Snap:
  type: ActorAbility
  damageType: Piercing
  damageMin: 10
  damageMax: 11
  animationTriggers: [{parameterType: Trigger, parameterName: attack}]
  activeAbilityEffects: [{prefabObject: templates/test/shot, objectSpace: Parent_World}]
Eel:
  type: AnimatorController
  floats: {Speed: 0, moveSpeed: 0}
  triggers: [attack, die]
  states:
    - {name: Swim, tag: Locomotion, speedParameter: Speed, clip: {loop: true, rootVelocity: [0, 0, 1]}}
    - name: Attack
      tag: Interact
      clip: {length: 0.4, events: [{time: 0.2, operation: AnimationEventAbilityActivate}]}
      transitions: [{to: Swim}]
    - {name: Dead}
  anyState: [{to: Attack, when: [attack]}, {to: Dead, when: [die]}]
)");
    ProvideDataFile("templates/test/player", R"(
name: Player
tag: Player
layer: Player
components:
  TarvoActor: {isPlayerCharacter: true, characterDefinition: definitions/test#Shark, removeTime: 2}
  PlayerController: {enabled: false}
  TarvoDamageHandler:
  TarvoFactions: {primaryFaction: {faction: definitions/test#Sharks}}
  Rigidbody: {useGravity: false}
  SphereCollider:
)");
    ProvideDataFile("templates/test/prey", R"(
name: Prey
tag: enemy
layer: Enemy
components:
  TarvoActor: {characterDefinition: definitions/test#Fish, maxActiveDistance: 100, maxRenderDistance: 50}
  TarvoDamageHandler:
  Rigidbody: {isKinematic: true, useGravity: false}
  SphereCollider:
)");
    // Hostility comes from the value of -1 for Sharks, the player's faction; Crabs are not listed.
    // Snout, 0.8 ahead of the body, is the anchor that effect target points refer to.
    ProvideDataFile("templates/test/hunter", R"(
template: templates/test/prey
name: Hunter
components:
  TarvoActor: {effectTargetPoints: {head: Snout}}
  Animator: {controller: definitions/test#Eel}
  TarvoAnimator: {deathTriggers: [{parameterType: Trigger, parameterName: die}]}
  TarvoNavigator:
  TarvoSensors: {actorLayers: [Player, Enemy]}
  TarvoCombatant: {combatAbilities: [{ability: definitions/test#Snap}]}
  TarvoFactions:
    primaryFaction: {faction: definitions/test#Eels}
    otherFactions: [{faction: definitions/test#Sharks, value: -1}]
children: [{name: Snout, position: [0, 0, 0.8]}]
)");
    ProvideDataFile("templates/test/shot", R"(
name: Shot
components:
  TarvoProjectile: {velocity: 20}
  TarvoDamageDealer: {damageType: Piercing, damageRange: [10, 11], blastForce: 0}
  Rigidbody: {mass: 0.02, useGravity: false}
  SphereCollider: {radius: 0.2}
)");
}

}  // namespace reef
