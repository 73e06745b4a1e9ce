/*
 * Supplies a small world for the shark tests from data written here. AddShark provides the
 * definitions and the shark template, builds the input, shark and camera, and fills the references
 * that tests use. AddPrey takes its kinds from those same definitions, so it must come after
 * AddShark. Hold only sets a button, and it takes a step for the shark to react.
 */
#include "game/player/shark/shark_world.h"

#include "game/actors/core/actor_events.h"
#include "game/actors/damage/tarvo_damage_handler.h"

namespace reef {

void SharkWorld::AddShark(std::string_view components) {
    // Whale takes all its values from Fish but is a kind of its own, which the shark's dragActors
    // don't include.
    ProvideDataFile("definitions/test", R"(
Shark: {type: ActorCharacterData, health: 50, maxHealth: 100, energy: 20, maxEnergy: 100, extraLives: 1}
Fish: {type: ActorCharacterData, maxHealth: 30, score: 7}
Whale: {base: "#Fish"}
)");
    // Each sensor is a child on its own layer: Jaws sits 2 units ahead and Volume reaches 20
    // around the shark. Blood doesn't play on waking, so any bleeding a test sees was started by
    // the game code.
    ProvideDataFile("templates/test/shark", R"(
name: Shark
tag: Player
layer: Player
components:
  TarvoActor: {isPlayerCharacter: true, characterDefinition: definitions/test#Shark, removeTime: 1}
  TarvoDamageHandler:
  Rigidbody: {useGravity: false, drag: 5}
  SphereCollider:
  PlayerController: {seaLevel: 10}
  AutoTarget:
    volumeTrigger: Volume
    attackTrigger: Jaws
    targetReticlePrefab: templates/player/reticle
    reticleColors: [white, red, blue]
    dragActors: [definitions/test#Fish]
  TarvoAnimator:
  Animator:
    controller:
      triggers: [bite, thrash]
      states: [{name: Swim}, {name: Bite, tag: Interact}, {name: Thrash, tag: Interact}]
      anyState: [{to: Bite, when: [bite]}, {to: Thrash, when: [thrash]}]
children:
  - {name: Blood, components: {ParticleSystem: {playOnAwake: false}}}
  - {name: Jaws, layer: Sensor, position: [0, 0, 2], components: {SphereCollider: {}, CollisionForwarder: {}}}
  - {name: Volume, layer: Sensor, components: {SphereCollider: {radius: 20}, CollisionForwarder: {}, AutoTargetSource: {}}}
)");
    Build(fmt::format(R"(
- {{name: Input, components: {{InputController: {{}}}}}}
- {{template: templates/test/shark, components: {{{}}}}}
- {{name: Eye, tag: MainCamera, components: {{Camera: {{}}, ThirdPersonRPGCamera: {{stayBehindTarget: true}}}}}}
)",
                      components));
    controller = FindComponent<PlayerController>();
    shark = controller->actor();
    aim = controller->autoTarget;
    Step();
}

Ref<TarvoActor> SharkWorld::AddPrey(Vector3 position, std::string_view kind) {
    const GameObject& prey = Build(fmt::format(R"(
- name: Prey
  tag: Enemy
  layer: Prey
  position: [{}, {}, {}]
  components:
    TarvoActor: {{characterDefinition: definitions/test#{}}}
    TarvoDamageHandler:
    Rigidbody: {{useGravity: false}}
    SphereCollider:
    Targetable:
    BiteOffset: {{rotationSpeed: 360, localEulerAngles: [20, 90, 0]}}
)",
                                               position.x, position.y, position.z, kind));
    return prey.GetComponent<TarvoActor>();
}

// The blow has an amount of zero, so the kill comes from its KillZone type. The killer may be
// null, but the victim is read for its damage handler and may not be.
void SharkWorld::Kill(Ref<TarvoActor> victim, Ref<TarvoActor> killer) {
    DamageInfo blow{DamageInfo::DamageType::KillZone, 0, killer, victim->damageHandler};
    ActorEvents::eventDamageDealtHard.Invoke(blow);
}

void SharkWorld::Hold(int button, bool held) {
    Service<Input>().SetVirtualButton(fmt::format("Button{}", button), held);
}

// The release is set after the step, so the shark sees it only in the next frame the test runs.
void SharkWorld::Tap(int button) {
    Hold(button);
    Step();
    Hold(button, false);
}

}  // namespace reef
