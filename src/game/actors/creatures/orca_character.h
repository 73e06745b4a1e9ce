#pragma once

#include "game/actors/creatures/swimmer.h"

namespace reef {

/// Swims at the speed and the rates of turn that it is given. It steers only while it is under way.
class OrcaCharacter : public Swimmer {
public:
    // Fractions of the limits below.
    float forwardSpeed = 1;
    float turnSpeed = 0.3f;
    float upDownSpeed = 0;
    float rollSpeed = 0;

    float maxForwardSpeed = 1;
    // Degrees a second.
    float maxTurnSpeed = 100;
    float maxUpDownSpeed = 100;
    float maxRollSpeed = 100;

    DESCRIBE(OrcaCharacter, FIELDS(forwardSpeed, turnSpeed, upDownSpeed, rollSpeed, maxForwardSpeed, maxTurnSpeed,
                                   maxUpDownSpeed, maxRollSpeed))

private:
    void PhysicsStep() override;

    void Swim();
};

/// Lets the player drive the `OrcaCharacter` beside it. The stick swims and turns, U and N pitch, R and T roll,
/// "Fire1" bites, and H, K and L hurt, kill and revive it.
class OrcaUserController : public Component {
public:
    DESCRIBE(OrcaUserController)

private:
    void Started() override { orcaCharacter = GetComponent<OrcaCharacter>(); }
    void PhysicsStep() override;
    void Update() override;

    Ref<OrcaCharacter> orcaCharacter;
};

}  // namespace reef
