#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/physics/rigidbody.h"

namespace reef {

class AutoTarget;
class Camera;
class ParticleSystem;
class Stat_Energy;
class TarvoActor;
class ThirdPersonRPGCamera;

/// What moves a character and deals its blows.
class ICharacterController {
public:
    virtual Ref<TarvoActor> actor() const = 0;
    virtual float currentSpeed() const = 0;
    virtual bool gravity() const = 0;
    virtual void DealDamage(Ref<TarvoActor> victim, float multiplier) = 0;

protected:
    ~ICharacterController() = default;
};

/// Steers and thrusts the shark by the player's input, lets it fall back after a breach, and bites what its
/// `AutoTarget` holds. Yaw is counted per frame.
class CharacterController : public Component, public ICharacterController {
public:
    // At the start these multiply `baseSpeed` and the two sensitivities, on every platform.
    float mobileSpeedMultiplier = 2;
    /// Also the steepest pitch that the stick asks for, in right angles.
    float mobileVAxisMultiplier = 2;
    /// Times `turnSpeed`, also the degrees of yaw in a frame.
    float mobileHAxisMultiplier = 2;

    float baseSpeed = 3.5f;
    /// The share of the thrust that it gets while the attack button is not held.
    float autoZMovement = 0.2f;
    ForceMode forceMode = ForceMode::Acceleration;
    /// Thrust for each unit of `currentSpeed`.
    float forceMultiplier = 5;
    float velocityMagnitudeMultiplier = 0.25f;
    /// The top speed, in units of `baseSpeed`.
    float velocityCap = 0.2f;
    float turnSpeed = 0.5f;
    float acceleration = 50;
    /// What a boost multiplies the thrust by.
    float shiftAcceleration = 1.75f;
    /// Seconds in a state tagged "Interact" before a bite does harm.
    float biteCooldown = 0.3335f;
    RangedFloat damageRange{5, 15};
    float attackSpeedMultiplier = 3;
    float feedCamAngle = 95;
    float feedCamSpeed = 10;
    /// The share of the turn toward a confirmed target that is made in a second.
    float attackTurnSpeed = 6;
    /// A pitch, 0 to 360, is taken when it is above `min` or below `max`: [300, 60] keeps it within 60 of level.
    RangedFloat verticalAngleLimits{0, 90};
    float horizontalSensitivity = 1;
    /// Times `turnSpeed`, the degrees of pitch in a second.
    float verticalSensitivity = 1;
    float attackSprintTime = 3;
    /// From the attack trigger.
    float maxBiteDistance = 0.1f;
    float seaLevel = 249.95f;
    float waterDrag = 5;
    float surfaceDrag = 0.1f;
    /// This and `autoTarget` are its own object's, when left empty.
    Ref<Rigidbody> rigidbody;
    Ref<AutoTarget> autoTarget;

    bool isAttacking = false;
    /// While it boosts or chases with empty jaws.
    bool consumeEnergy = false;
    float baseTurnSpeed = 0;
    float attackDelayTimer = 0;
    Ref<Camera> mainCamera;
    Ref<TarvoActor> activeTarget;
    Ref<ThirdPersonRPGCamera> playerCamera;
    float defaultCameraSmoothing = kPi;
    std::vector<Ref<ParticleSystem>> bloodStreams;
    Ref<Stat_Energy> energyStat;

    Ref<TarvoActor> actor() const override { return actor_; }
    float currentSpeed() const override { return currentSpeed_; }
    /// Whether it falls at any depth.
    bool gravity() const override { return gravity_; }
    void SetGravity(bool falls) { gravity_ = falls; }

    void DealDamage(Ref<TarvoActor> victim, float multiplier) override;
    /// For this frame, if the shark has the energy.
    void SpeedBoost(float multiplier);
    void EnableBloodStreams(bool value);
    /// Has the camera stay behind the shark again, after a moment.
    Routine LockCamera();
    /// Leaves for the main menu once the shark's body has lain for its time.
    Routine ResetScene();

    DESCRIBE(CharacterController,
             FIELDS(mobileSpeedMultiplier, mobileVAxisMultiplier, mobileHAxisMultiplier, baseSpeed, autoZMovement,
                    forceMode, forceMultiplier, velocityMagnitudeMultiplier, velocityCap, turnSpeed, acceleration,
                    shiftAcceleration, biteCooldown, damageRange, attackSpeedMultiplier, feedCamAngle, feedCamSpeed,
                    attackTurnSpeed, verticalAngleLimits, horizontalSensitivity, verticalSensitivity, attackSprintTime,
                    maxBiteDistance, seaLevel, waterDrag, surfaceDrag, rigidbody, autoTarget),
             AT_LEAST(baseSpeed, 0), BETWEEN(autoZMovement, 0, 1), AT_LEAST(velocityCap, 0), AT_LEAST(turnSpeed, 0),
             AT_LEAST(acceleration, 0), AT_LEAST(shiftAcceleration, 0), AT_LEAST(biteCooldown, 0), ORDERED(damageRange),
             AT_LEAST(damageRange, 0), AT_LEAST(attackSprintTime, 0), AT_LEAST(maxBiteDistance, 0),
             AT_LEAST(waterDrag, 0), AT_LEAST(surfaceDrag, 0), STATE(consumeEnergy, attackDelayTimer, playerCamera),
             PROPERTIES(actor, currentSpeed, gravity),
             OPERATIONS(SetGravity, DealDamage, SpeedBoost, EnableBloodStreams, LockCamera, ResetScene),
             AT_LEAST(attackTurnSpeed, 0), AT_LEAST(forceMultiplier, 0), AT_LEAST(mobileHAxisMultiplier, 0),
             AT_LEAST(mobileVAxisMultiplier, 0), AT_LEAST(mobileSpeedMultiplier, 0), AT_LEAST(horizontalSensitivity, 0),
             AT_LEAST(verticalSensitivity, 0), AT_LEAST(attackSpeedMultiplier, 0), AT_LEAST(feedCamSpeed, 0),
             AT_LEAST(velocityMagnitudeMultiplier, 0))

private:
    void Created() override;
    void Started() override;
    void PhysicsStep() override;
    void Update() override;

    void Move();
    void Fall();
    void Swim();
    void Steer(float pitchRate);
    void AnswerAttackButton();
    void Attack();
    void TurnToTarget();
    void Bite();
    void Animate(std::string_view parameter, float value) const;
    bool isUnderWater() const { return transform().position().y < seaLevel; }
    bool isChasing() const;

    void OnActorKilled(Ref<TarvoActor> victim);
    void OnRespawn(int instanceID);

    Ref<TarvoActor> actor_;
    float currentSpeed_ = 0;
    bool gravity_ = false;
    /// As of the last frame. It acts once in each physics step, so that speed does not depend on the frame rate.
    Vector3 thrust;
    /// `autoZMovement` as it was before death.
    float livingZMovement = 0;
    Task cameraLock;
};

}  // namespace reef
