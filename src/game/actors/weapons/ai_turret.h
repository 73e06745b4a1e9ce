#pragma once

#include "engine/scene/component.h"

namespace reef {

class WeaponShooter;

/// Turns the `WeaponShooter` beside it on the object tagged "Player", and fires when it has a clear line.
/// It loses interest in a target that has passed it along the world's Z axis.
class AITurret : public Component {
public:
    float activeDistance = 15;
    float aimSpeed = 1;
    /// How many degrees the muzzle may be off the target.
    float firingAngle = 15;
    /// Snaps to the target; the turret follows its local rotation at `aimSpeed`.
    Ref<Transform> aimTransform;
    /// In degrees. The roll fades with the distance.
    Vector3 aimOffset;

    Ref<Transform> targetTransform;
    Ref<WeaponShooter> weaponShooter;
    Quaternion aimStartRotation;

    /// Fires if it is good.
    void CheckFiringSolution();
    bool FiringSolutionIsGood() const { return FiringAngleIsGood() && FirelineIsResolved(); }
    bool FirelineIsResolved() const;
    bool FiringAngleIsGood() const;

    DESCRIBE(AITurret, FIELDS(activeDistance, aimSpeed, firingAngle, aimTransform, aimOffset),
             AT_LEAST(activeDistance, 0), AT_LEAST(aimSpeed, 0), BETWEEN(firingAngle, 0, 180), STATE(targetTransform),
             OPERATIONS(CheckFiringSolution))

private:
    void Created() override;
    void Started() override;
    void Update() override;

    void Aim(float distance);
    void TurnToward(Quaternion localRotation);
};

}  // namespace reef
