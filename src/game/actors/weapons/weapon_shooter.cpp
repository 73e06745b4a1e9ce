/*
 * Spawns a projectile at the muzzle, tells it who shot it and where to aim, and adds a muzzle
 * flash. Holding the button asks for a shot in every update, and `readyToFire` limits the rate.
 */
#include "game/actors/weapons/weapon_shooter.h"

#include "game/actors/spawners/random_point.h"
#include "game/actors/weapons/projectile.h"
#include "game/core/player_data/player_manager.h"
#include "game/player/input/input_controller.h"

namespace reef {

REGISTER(WeaponShooter, FireWeaponButton, WeaponAutoFire)

void WeaponShooter::Started() {
    if (!playerHandler) return;
    if (const auto button = FindComponent<FireWeaponButton>()) button->SetWeaponShooter(this);
}

void WeaponShooter::Update() {
    if (playerHandler && InputController::GetButton("Button0")) FireWeapon();
}

void WeaponShooter::FireWeapon() {
    if (!readyToFire) return;
    readyToFire = false;
    // Reopens the gate later; 0.25 seconds allow at most about four shots a second.
    CallAfter(refireRate, &WeaponShooter::ResetFiringMechanism);
    Flash(Launch());
}

Projectile& WeaponShooter::Launch() {
    Placement placement{.position = muzzlePoint->position(), .rotation = muzzlePoint->rotation()};
    if (playerHandler && spawnAsPlayerChild) placement.parent = playerHandler->transform();

    Projectile& shot = *Instantiate(projectilePrefab, placement);
    // The projectile casts its ray in its first physics step, so the shooter and aim point are set
    // right after spawning.
    shot.SetPlayerManager(playerHandler);
    shot.SetAimPoint(aimPoint);
    // Turns the player's shot so that its ray goes to the aim point. Other shots keep the muzzle's
    // direction.
    if (playerHandler && aimPoint) shot.transform().LookAt(aimPoint->position());
    return shot;
}

void WeaponShooter::Flash(const Projectile& shot) {
    if (!shot.muzzleFlashPrefab) return;
    Transform& flash = Instantiate(shot.muzzleFlashPrefab, {.parent = muzzlePoint})->transform();
    // Placed relative to the muzzle first, and only then handed to the player.
    flash.SetLocalPosition({});
    flash.SetLocalEulerAngles(shot.flashRotationOffset + DrawWithin(shot.flashRotationRandom));
    if (playerHandler) flash.SetParent(playerHandler->transform());
}

void FireWeaponButton::FireWeaponShooter() {
    if (weaponShooter) weaponShooter->FireWeapon();
}

}  // namespace reef
