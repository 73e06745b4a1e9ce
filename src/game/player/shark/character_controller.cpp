/*
 * Turns the input into a thrust, a heading and bites in each frame, and applies the thrust in each
 * physics step. Update first moves the shark, which falls or swims according to its height, then
 * answers the attack button's press or release, then attacks while that button is held. The prey
 * comes from two pools of AutoTarget: the shark turns toward the front of targetPool and bites the
 * first two of attackPool. Harm leaves as an event, and no health is changed here. Death stops the
 * frame's work and the thrust until the actor is no longer dead.
 */
#include "game/player/shark/character_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "game/actors/core/actor_events.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"
#include "game/actors/movement/tarvo_animator.h"
#include "game/core/events/game_events.h"
#include "game/core/objects/optional_parts.h"
#include "game/core/scenes/scene_loader.h"
#include "game/core/screens/ui_manager.h"
#include "game/player/camera/third_person_rpg_camera.h"
#include "game/player/input/input_controller.h"
#include "game/player/shark/player_controller.h"
#include "game/player/shark/vitals.h"
#include "game/player/targeting/auto_target.h"
#include "game/player/targeting/target_marker.h"

namespace reef {
namespace {

constexpr float kCameraLockDelay = 0.3f;
/// Prey bleeds only this far below the surface.
constexpr float kBleedingDepth = 2;
/// How much drag it regains in a second, back in the water.
constexpr float kDragRecovery = kPi;
/// How much faster it pitches in the air.
constexpr float kAirPitchFactor = kPi;
constexpr float kStickDeadZone = 0.01f;
// The second prey in the jaws takes this share of a draw of its own: 2.5 to 7.5 with the default
// range of 5 to 15.
constexpr float kSecondPreyShare = 0.5f;

// False as well for an empty reference or an actor without a character, so a true result means
// that the prey can be read.
bool IsAlive(Ref<TarvoActor> prey) { return prey && prey->character && prey->character->health > 0; }

}  // namespace

REGISTER(CharacterController, PlayerController)

void CharacterController::Created() {
    mainCamera = Camera::Main();
    if (mainCamera) playerCamera = mainCamera->GetComponent<ThirdPersonRPGCamera>();
    if (playerCamera) defaultCameraSmoothing = playerCamera->returnSmoothing;
    baseTurnSpeed = turnSpeed;
    // Kept because death sets autoZMovement to 0, and OnRespawn needs the old value to put back.
    livingZMovement = autoZMovement;

    actor_ = GetComponent<TarvoActor>();
    energyStat = GetComponent<Stat_Energy>();
    if (!rigidbody) rigidbody = GetComponent<Rigidbody>();
    if (!autoTarget) autoTarget = GetComponent<AutoTarget>();

    ActorEvents::eventActorKilled.AddListener(this, [this](Ref<TarvoActor> victim, auto&) { OnActorKilled(victim); });
    GameEvents::eventLocalPlayerRespawn.AddListener(this, &CharacterController::OnRespawn);
}

void CharacterController::Started() {
    // These overwrite the fields, so they must run only once. With the defaults, baseSpeed goes
    // from 3.5 to 7.
    baseSpeed *= mobileSpeedMultiplier;
    horizontalSensitivity *= mobileHAxisMultiplier;
    verticalSensitivity *= mobileVAxisMultiplier;
    bloodStreams = actor_->effectTargetPoints.head->GetComponentsInChildren<ParticleSystem>();
}

void CharacterController::PhysicsStep() {
    // Update stops at death and leaves the last thrust standing, so it has to be held back here
    // too.
    if (!actor_->isDead()) rigidbody->AddForce(thrust, forceMode);
}

void CharacterController::Update() {
    if (actor_->isDead()) return;
    // What is counted per frame would go on in a pause.
    const bool isPaused = Clock::deltaTime() == 0;
    if (!isPaused) Move();
    // This runs in a pause too, so that a press or release made then still reaches the camera and
    // the pools.
    AnswerAttackButton();
    if (!isPaused && InputController::button1()) Attack();
}

void CharacterController::Move() {
    Animate("speed", 1);
    // Starts afresh each frame, so a boost has to come after this line and does not pile up on the
    // last one.
    currentSpeed_ = baseSpeed;
    const float height = transform().position().y;
    rigidbody->useGravity = gravity_ || height > seaLevel;
    EnableBloodStreams(height < seaLevel - kBleedingDepth &&
                       autoTarget->attackTrigger->GetComponentInChildren<TarvoActor>());

    if (rigidbody->useGravity) {
        Fall();
    } else {
        Swim();
    }
}

void CharacterController::Fall() {
    // With no thrust and little drag, gravity and the speed it left the water with shape the leap.
    thrust = {};
    rigidbody->drag = surfaceDrag;
    rigidbody->freezeRotation = false;
    Steer(verticalSensitivity * kAirPitchFactor);
}

void CharacterController::Swim() {
    if (isChasing() || InputController::button0()) {
        actor_->readinessState = TarvoActor::ReadinessStates::Aggro;
        consumeEnergy = autoTarget->attackPool.empty();
        SpeedBoost(1);
    } else {
        actor_->readinessState = TarvoActor::ReadinessStates::Alert;
        actor_->actionState = TarvoActor::ActionStates::Roaming;
        consumeEnergy = false;
    }

    // Drag comes back gradually, so the water does not stop a falling shark at once: with the
    // defaults, from 0.1 to 5 takes 4.9 / 3.14, about 1.6 seconds.
    rigidbody->drag = MoveTowards(rigidbody->drag, waterDrag, kDragRecovery * Clock::deltaTime());
    rigidbody->freezeRotation = true;
    const float throttle = InputController::button1() ? 1 : autoZMovement;
    // With the defaults and baseSpeed at 7, cruising gives 7 * 5 * 0.2 = 7, and a boosted chase
    // gives 12.25 * 5 = 61.25.
    thrust = transform().forward() * (currentSpeed_ * forceMultiplier * throttle);
    // The cap counts baseSpeed and not the boosted speed, so a boost reaches the same top speed
    // sooner: 7 * 0.2 = 1.4 with the defaults.
    rigidbody->velocity = ClampLength(rigidbody->velocity, baseSpeed * velocityCap);
    Steer(verticalSensitivity);
}

void CharacterController::Steer(float pitchRate) {
    const Vector2 stick{InputController::leftHorizontalAxis(), InputController::leftVerticalAxis()};
    Vector3 angles = transform().localEulerAngles();

    if (std::abs(stick.y) > kStickDeadZone) {
        // Adding the shortest difference keeps the pitch from going the long way round. From 350
        // toward 18 the difference is 28, so it heads for 378, up through 360.
        const float wanted = angles.x + DeltaAngle(angles.x, stick.y * mobileVAxisMultiplier * 90);
        const float pitch = MoveTowards(angles.x, wanted, pitchRate * turnSpeed * Clock::deltaTime());
        // A step past the limits is dropped, not clamped, and the pitch stays where it was. With
        // [300, 60], 59 is taken and 61 is not.
        if (pitch > verticalAngleLimits.min || pitch < verticalAngleLimits.max) angles.x = pitch;
    }
    // Until prey is in the jaws, TurnToTarget sets the heading of a chase, and yaw from the stick
    // would fight it.
    const bool attackSteers = isChasing() && autoTarget->attackPool.empty();
    if (!attackSteers) angles.y += stick.x * mobileHAxisMultiplier * turnSpeed;

    Animate("turn", stick.x);
    // Roll is set to zero each time, since both the free rotation in the air and the turn toward a
    // target can bring some in.
    transform().SetLocalEulerAngles({angles.x, angles.y, 0});
}

bool CharacterController::isChasing() const { return InputController::button1() && !autoTarget->targetPool.empty(); }

void CharacterController::AnswerAttackButton() {
    if (InputController::button1Down()) {
        // A lock still waiting from the last release would otherwise take hold in the middle of
        // this attack.
        cameraLock.Stop();
        if (playerCamera) playerCamera->stayBehindTarget = false;
    } else if (InputController::button1Up()) {
        cameraLock = StartRoutine(LockCamera());
        autoTarget->Reset();
    }
}

void CharacterController::Attack() {
    TurnToTarget();
    std::vector<Ref<TarvoActor>>& pool = autoTarget->attackPool;
    if (pool.empty()) return;

    if (IsAlive(pool.front())) {
        const Vector3 jaws = autoTarget->attackTrigger->transform().position();
        if (Distance(pool.front()->transform().position(), jaws) < maxBiteDistance) Bite();
        // Counted after the bite, so a frame's time goes toward the next one, and only while the
        // front prey lives.
        attackDelayTimer += Clock::deltaTime();
    } else {
        // One dead or empty entry goes in a frame, and the next prey gets its turn in the
        // following frame.
        pool.erase(pool.begin());
    }
    // Lets go of prey that is no longer dragged. Empty references are passed over here, as Drags
    // needs an actor, and go once they reach the front.
    std::erase_if(pool, [this](Ref<TarvoActor> prey) { return prey && !autoTarget->Drags(*prey); });
}

void CharacterController::TurnToTarget() {
    if (autoTarget->targetPool.empty() || !autoTarget->targetPool.front()) return;
    const Transform& target = autoTarget->targetPool.front()->transform();
    const Transform& jaws = autoTarget->attackTrigger->transform();
    // Prey hung on the jaws moves along with them, so the shark could turn after it without end.
    if (target.parent() == &jaws) return;

    const Quaternion toward = LookRotation(target.position() - jaws.position());
    transform().SetRotation(Lerp(transform().rotation(), toward, attackTurnSpeed * Clock::deltaTime()));
}

void CharacterController::Bite() {
    // Outside the "Interact" state this starts the animation and sets the timer back, so harm
    // waits until the state has lasted for the cooldown. Without an animator the timer alone
    // decides.
    if (const Ref<TarvoAnimator> animator = actor_->animator; animator && !animator->IsCurrentStateTag("Interact")) {
        actor_->actionState = TarvoActor::ActionStates::Interacting;
        animator->SetTrigger(isUnderWater() ? "bite" : "thrash");
        attackDelayTimer = 0;
    }
    if (const Ref<TargetMarker> marker = actor_->GetComponentInChildren<TargetMarker>()) marker->HideMarkers();
    // At 60 frames a second, 20 frames make 0.3333, just short of the default 0.3335, so harm
    // comes after 21. Above the surface the shark thrashes but does no harm.
    if (attackDelayTimer <= biteCooldown || !isUnderWater()) return;

    const std::vector<Ref<TarvoActor>>& pool = autoTarget->attackPool;
    DealDamage(pool[0], 1);
    if (pool.size() > 1 && pool[1]) DealDamage(pool[1], kSecondPreyShare);
    attackDelayTimer = 0;
}

// Draws the damage anew at each call and hands it to the listeners. The victim must not be empty.
void CharacterController::DealDamage(Ref<TarvoActor> victim, float multiplier) {
    DamageInfo bite{.type = DamageInfo::DamageType::Slashing,
                    .damage = damageRange.Draw() * multiplier,
                    .sourceActor = actor_,
                    .targetHandler = victim->damageHandler};
    ActorEvents::eventDamageDealt.Invoke(bite);
}

void CharacterController::SpeedBoost(float multiplier) {
    // Too little energy leaves both the speed and the animation as Move set them.
    if (actor_->character->energy < 1) return;
    currentSpeed_ = baseSpeed * shiftAcceleration * multiplier;
    Animate("speed", 2);
}

void CharacterController::Animate(std::string_view parameter, float value) const {
    if (actor_->animator) actor_->animator->SetFloat(parameter, value);
}

void CharacterController::EnableBloodStreams(bool value) {
    for (const Ref<ParticleSystem> stream : bloodStreams) {
        // Move calls this every frame, so a stream already in the wanted state is left alone and
        // not started again.
        if (!stream || stream->isPlaying() == value) continue;
        if (value) {
            stream->Play();
        } else {
            stream->Stop();
        }
    }
}

Routine CharacterController::LockCamera() {
    co_await Seconds(kCameraLockDelay);
    if (playerCamera) playerCamera->stayBehindTarget = true;
}

void CharacterController::OnActorKilled(Ref<TarvoActor> victim) {
    if (!victim->isPlayerCharacter) return;
    autoZMovement = 0;
    // A dead shark's Update returns before Move, which would otherwise stop the streams.
    EnableBloodStreams(false);
}

void CharacterController::OnRespawn(int instanceID) {
    if (actor_ && actor_->instanceID == instanceID) autoZMovement = livingZMovement;
}

Routine CharacterController::ResetScene() {
    co_await Seconds(actor_->removeTime);
    DestroyObjectOf(FindComponent<UIManager>());
    GameEvents::eventLoadNextScene.Invoke(SceneLoader::instance->mainMenuSceneIndex);
}

}  // namespace reef
