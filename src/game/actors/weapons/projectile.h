#pragma once

#include "engine/scene/component.h"

namespace reef {

class OneShotAudio;
class PlayerManager;
class TrailRenderer;

/// A shot that hits at once, along a ray. What is seen flying is only its tracer.
class Projectile : public Component {
public:
    Ref<OneShotAudio> audioEffect;
    Ref<GameObject> muzzleFlashPrefab;
    Vector3 flashRotationOffset;
    Vector3 flashRotationRandom;
    /// The tracer flies for 1 - `tracerSpeed` seconds.
    float tracerSpeed = 1;
    /// The length of the trail, in seconds.
    float tracerLifetime = 0.5f;
    LayerMask layerMask = LayerMask::All();
    int baseDamageMin = 10;
    /// Excluded.
    int baseDamageMax = 15;
    /// Left where the tracer ends, whether or not anything was hit.
    Ref<GameObject> stoneImpactPrefab;

    Ref<Transform> aimPoint;
    Ref<PlayerManager> playerHandler;
    Ref<TrailRenderer> trailRenderer;
    float tracerTimer = 0;
    Vector3 tracerStartPos;
    Vector3 tracerEndPos;
    bool hasFired = false;

    void SetAimPoint(Ref<Transform> point) { aimPoint = point; }
    void SetPlayerManager(Ref<PlayerManager> shooter) { playerHandler = shooter; }
    void FireProjectile();

    DESCRIBE(Projectile,
             FIELDS(audioEffect, muzzleFlashPrefab, flashRotationOffset, flashRotationRandom, tracerSpeed,
                    tracerLifetime, layerMask, baseDamageMin, baseDamageMax, stoneImpactPrefab),
             AT_LEAST(baseDamageMin, 0), AT_MOST(tracerSpeed, 1), AT_LEAST(tracerLifetime, 0),
             STATE(aimPoint, playerHandler, tracerTimer, tracerStartPos, tracerEndPos, hasFired),
             OPERATIONS(SetAimPoint, SetPlayerManager, FireProjectile))

private:
    void CheckData(const DataCheck& check) const override;
    void Created() override;
    void PhysicsStep() override;

    void Strike(Transform& victim);
    void Land();
};

}  // namespace reef
