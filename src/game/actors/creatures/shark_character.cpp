/*
 * Steers and moves a shark by physics. On each physics step the chase script writes control values
 * into the character beside it, which turns them into a push and a torque and passes them on to
 * the animator. The values persist between steps, so without a target the shark keeps its last
 * course.
 */
#include "game/actors/creatures/shark_character.h"

#include "engine/physics/rigidbody.h"

namespace reef {
namespace {

// For a control value of 1.
constexpr float kThrust = 6000;
constexpr float kPitchTorque = 5000;
constexpr float kTurnTorque = 3000;
constexpr float kRollTorque = 1000;

// Effort grows with the square of the distance: 4 units away gives 0.1 * 16 = 1.6, and from about
// 4.5 units on it stays at 2.
constexpr float kEffortPerSquaredDistance = 0.1f;
constexpr float kMostEffort = 2;
constexpr float kBiteReachSquared = 10;

}  // namespace

REGISTER(SharkCharacter, SharkChaseAttackScript)

void SharkCharacter::PhysicsStep() {
    if (!isLived) return;
    const Vector3 torque(-upDownAccerelation * kPitchTorque, turnAccerelation * kTurnTorque,
                         rollAccerelation * kRollTorque);
    body->AddForce(transform().forward() * forwardAccerelation * kThrust);
    body->AddTorque(transform().TransformDirection(torque));
    Animate(forwardAccerelation, turnAccerelation, upDownAccerelation, rollAccerelation);
}

void SharkChaseAttackScript::PhysicsStep() {
    if (!chaseTarget) return;
    const Vector3 offset = chaseTarget->transform().position() - transform().position();
    const float squaredDistance = LengthSquared(offset);
    sharkCharacter->forwardAccerelation = Clamp(kEffortPerSquaredDistance * squaredDistance, 0, kMostEffort);
    if (squaredDistance < kBiteReachSquared) sharkCharacter->Bite();

    const Vector3 bearing = transform().InverseTransformDirection(Normalized(offset));
    sharkCharacter->turnAccerelation = bearing.x;
    sharkCharacter->upDownAccerelation = bearing.y;
    RollUpright();
}

// At `lean` 1 both formulas give -1, so the roll does not jump as the shark passes its side. Past
// it the push grows: upside down with `lean` 0.5 gives -1.5.
void SharkChaseAttackScript::RollUpright() {
    const float lean = transform().right().y;
    if (transform().up().y > 0) {
        sharkCharacter->rollAccerelation = -lean;
    } else if (lean > 0) {
        sharkCharacter->rollAccerelation = lean - 2;
    }
}

}  // namespace reef
