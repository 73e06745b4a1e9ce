/*
 * Each frame the aim transform snaps to the target, and the turret eases its own rotation after it
 * and asks the weapon to fire once angle and line of sight allow. Out of range it eases toward the
 * rotation saved at creation instead.
 */
#include "game/actors/weapons/ai_turret.h"

#include "game/actors/weapons/weapon_shooter.h"
#include "game/core/objects/extension_methods.h"

namespace reef {

REGISTER(AITurret)

void AITurret::Created() {
    weaponShooter = GetComponent<WeaponShooter>();
    aimStartRotation = aimTransform->rotation();
}

void AITurret::Started() {
    if (const auto player = FindObjectWithTag("Player")) targetTransform = player->transform();
}

void AITurret::Update() {
    if (!targetTransform || targetTransform->position().z > transform().position().z) return;

    const float distance = Distance(transform().position(), targetTransform->position());
    if (distance > activeDistance) return TurnToward(aimStartRotation);
    Aim(distance);
    TurnToward(aimTransform->localRotation());
    CheckFiringSolution();
}

void AITurret::Aim(float distance) {
    // A roll offset of 2 is divided by half the distance, which gives 0.4 at distance 10.
    const Vector3 offset(aimOffset.x, aimOffset.y, Ratio(aimOffset.z, distance / 2));
    aimTransform->LookAt(targetTransform->position());
    // `LookAt` has just replaced the rotation, so the offset does not build up from frame to
    // frame.
    aimTransform->SetLocalEulerAngles(aimTransform->localEulerAngles() + offset);
}

void AITurret::TurnToward(Quaternion localRotation) {
    transform().SetLocalRotation(Lerp(transform().localRotation(), localRotation, Clock::deltaTime() * aimSpeed));
}

void AITurret::CheckFiringSolution() {
    // Sent on each frame that the solution holds; no rate of fire is kept here.
    if (FiringSolutionIsGood()) weaponShooter->SendMessage("FireWeapon");
}

bool AITurret::FirelineIsResolved() const {
    return ExtensionMethods::HasLineOfSight(weaponShooter->muzzlePoint, targetTransform);
}

bool AITurret::FiringAngleIsGood() const {
    const Transform& muzzle = *weaponShooter->muzzlePoint;
    return Angle(muzzle.forward(), targetTransform->position() - muzzle.position()) <= firingAngle;
}

}  // namespace reef
