#pragma once

#include "engine/scene/component.h"

namespace reef {

class Animator;
class Terrain;

/// A simple brain: roams between the sea floor and the surface until the main camera comes near, and from then
/// on goes for the camera.
class attack : public Component {
public:
    /// The speed while it attacks.
    static constexpr int movespeed = 2;

    /// Not read: the ground is that of the active terrain.
    Ref<Terrain> terrain;
    Ref<Transform> waterPlane;
    float attackDistance = 10;
    /// While it roams.
    float speed = 2;
    int rotSpeed = 1;
    /// The way that it moves while it attacks, in its own space.
    Vector3 userDirection = kForward;
    int damage = 10;
    /// How far from the world's origin it roams, along X and Z.
    Vector3 swimLimits{10, 5, 10};
    /// It keeps this far from the camera, and two units more.
    float distanceOffset = 2;
    /// How far below the camera it bites.
    float heightOffset = 0.75f;
    /// Its goals lie this far below the surface, and five units more.
    float waterHeightOffset = 1;
    float terrainOffset = 1;

    Vector3 goal;
    /// Seconds until it gives up on the goal.
    float timer = kGoalSeconds;
    bool attacking = false;
    bool outOfWater = false;
    /// The highest and the lowest that a goal may be.
    float waterLevel = 0;
    float terrainHeight = 0;

    /// Hurts the `PlayerHealth` on the camera. For an event of the bite's clip.
    void DealDamage();

    DESCRIBE(attack,
             FIELDS(terrain, waterPlane, attackDistance, speed, rotSpeed, userDirection, damage, swimLimits,
                    distanceOffset, heightOffset, waterHeightOffset, terrainOffset),
             AT_LEAST(attackDistance, 0), AT_LEAST(speed, 0), AT_LEAST(rotSpeed, 0), AT_LEAST(damage, 0),
             STATE(goal, timer, attacking, outOfWater, waterLevel, terrainHeight), OPERATIONS(DealDamage))

private:
    static constexpr float kGoalSeconds = 10;

    void Created() override;
    void Started() override;
    void Update() override;

    void DrawGoal();
    void ReviewGoal();
    void Roam();
    void Approach();
    void BiteAndBackOff(float distance);
    void TurnToward(Vector3 direction, float rate);
    float FloorUnder(Vector3 point) const;

    Ref<Animator> animator;
    /// The main camera.
    Ref<Transform> player;
    /// The camera has been shown the creature.
    bool lookAtShark = false;
};

}  // namespace reef
