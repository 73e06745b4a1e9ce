#include "game/actors/creatures/orca_character.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"

namespace reef {
namespace {

/// Control values up to this count as none.
constexpr float kDeadZone = 0.1f;

/// Leans toward 1 or -1 for the key that is held, and always back toward 0.
float Eased(float value, Key positive, Key negative) {
    const Input& input = Service<Input>();
    if (input.key(positive).held()) value = Lerp(value, 1, Clock::deltaTime());
    if (input.key(negative).held()) value = Lerp(value, -1, Clock::deltaTime());
    return Lerp(value, 0, Clock::deltaTime());
}

/// Positive for a stick pushed up, also where the axis is inverted to serve as a pitch.
float Throttle() {
    constexpr std::string_view kAxis = "Vertical";
    Input& input = Service<Input>();
    const InputAxis* definition = input.FindAxis(kAxis);
    return definition && definition->invert ? -input.axis(kAxis) : input.axis(kAxis);
}

}  // namespace

REGISTER(OrcaCharacter, OrcaUserController)

void OrcaCharacter::PhysicsStep() {
    if (!isLived) return;
    if (forwardSpeed > kDeadZone) Swim();
    Animate(forwardSpeed, turnSpeed, upDownSpeed, rollSpeed);
}

void OrcaCharacter::Swim() {
    Quaternion rotation = body->rotation();
    body->velocity = rotation * kForward * forwardSpeed * maxForwardSpeed;

    const float seconds = Clock::deltaTime();
    if (std::abs(rollSpeed) < kDeadZone) {
        rotation *= AngleAxis(upDownSpeed * maxUpDownSpeed * seconds, -kRight);
        rotation *= AngleAxis(turnSpeed * maxTurnSpeed * seconds, kUp);
    }
    rotation *= AngleAxis(rollSpeed * maxRollSpeed * seconds, kForward);
    body->MoveRotation(glm::normalize(rotation));
}

void OrcaUserController::PhysicsStep() {
    OrcaCharacter& orca = *orcaCharacter;
    orca.upDownSpeed = Eased(orca.upDownSpeed, Key::U, Key::N);
    orca.rollSpeed = Eased(orca.rollSpeed, Key::R, Key::T);
    orca.forwardSpeed = Throttle();
    orca.turnSpeed = Service<Input>().axis("Horizontal");
}

// A press lasts one frame, and not every frame has a physics step.
void OrcaUserController::Update() {
    Input& input = Service<Input>();
    if (input.key(Key::H).wentDown()) orcaCharacter->Hit();
    if (input.button("Fire1").wentDown()) orcaCharacter->Bite();
    if (input.key(Key::K).wentDown()) orcaCharacter->Death();
    if (input.key(Key::L).wentDown()) orcaCharacter->Rebirth();
}

}  // namespace reef
