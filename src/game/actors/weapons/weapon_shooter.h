#pragma once

#include "engine/scene/component.h"

namespace reef {

class PlayerManager;
class Projectile;

/// A gun. The player's fires while "Button0" is held; any other when it is told to.
class WeaponShooter : public Component {
public:
    /// Makes it the player's.
    Ref<PlayerManager> playerHandler;
    /// Seconds from one shot to the next.
    float refireRate = 0.25f;
    Ref<Projectile> projectilePrefab;
    Ref<Transform> muzzlePoint;
    Ref<Transform> aimPoint;
    bool spawnAsPlayerChild = false;
    bool readyToFire = true;

    void FireWeapon();
    void ResetFiringMechanism() { readyToFire = true; }

    DESCRIBE(WeaponShooter,
             FIELDS(playerHandler, refireRate, projectilePrefab, muzzlePoint, aimPoint, spawnAsPlayerChild,
                    readyToFire),
             AT_LEAST(refireRate, 0), OPERATIONS(FireWeapon, ResetFiringMechanism))

private:
    void Started() override;
    void Update() override;

    Projectile& Launch();
    void Flash(const Projectile& shot);
};

/// On a button, fires the player's weapon, which introduces itself when it starts.
class FireWeaponButton : public Component {
public:
    Ref<WeaponShooter> weaponShooter;

    void SetWeaponShooter(Ref<WeaponShooter> weapon) { weaponShooter = weapon; }
    void FireWeaponShooter();

    DESCRIBE(FireWeaponButton, STATE(weaponShooter), OPERATIONS(SetWeaponShooter, FireWeaponShooter))
};

/// Marks a weapon as automatic, and has no behaviour.
class WeaponAutoFire : public Component {
public:
    DESCRIBE(WeaponAutoFire)
};

}  // namespace reef
