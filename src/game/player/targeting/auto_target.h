#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class ActorCharacterData;
class Camera;
class Collider;
class CollisionForwarder;
class TarvoActor;

/// Aims for the shark. Creatures tagged "enemy" in a wide volume are candidates; the nearest gets a coloured reticle,
/// and the button of that colour confirms it as a target. Those that enter the jaws can be bitten, and are held there
/// if they are of a kind that the shark drags.
class AutoTarget : public Component {
public:
    using Actors = std::vector<Ref<TarvoActor>>;

    Ref<Collider> volumeTrigger;
    Ref<CollisionForwarder> volumeForwarder;
    /// The jaws.
    Ref<Collider> attackTrigger;
    Ref<CollisionForwarder> attackForwarder;
    bool useTargetingReticle = false;
    /// A candidate that is passed over or confirmed stays a candidate.
    bool onlyTargetNearest = false;
    /// Passes over candidates that something solid on `layerMask` hides.
    bool requireLineOfSight = false;
    LayerMask layerMask;
    Ref<GameObject> targetReticlePrefab;
    /// In the reticle's own space, in which +Z points at the camera.
    Vector3 positionOffset;
    /// Added to its local Euler angles, once it faces the camera.
    Vector3 rotationOffset;
    /// Entry n is the colour of button n. The first is never drawn.
    std::vector<Color> reticleColors = std::vector<Color>(3);
    /// Seconds for which a colour stands.
    float targetWindowTime = 0.335f;
    int maxTargetPoolCount = 3;
    std::vector<AssetRef<ActorCharacterData>> dragActors;

    /// In the jaws, the newest first.
    Actors attackPool;
    /// Confirmed, the oldest first.
    Actors targetPool;
    /// Candidates.
    Actors targetsPool;
    /// The `AutoTargetSource` below it, where reticles are made.
    Ref<Transform> volumeSource;
    Ref<GameObject> targetReticle;
    Ref<Camera> mainCamera;
    /// The candidate under the reticle.
    Ref<TarvoActor> nearestTarget;
    float currentReticleTime = 0;
    int currentColorIndex = 0;
    /// The colour button that went down in this frame, or -1.
    int lastButtonIndex = -1;

    /// Drops the reticle, the targets and the candidates. What is in the jaws stays there.
    void Reset();
    bool Drags(const TarvoActor& prey) const;

    DESCRIBE(AutoTarget,
             FIELDS(volumeTrigger, volumeForwarder, attackTrigger, attackForwarder, useTargetingReticle,
                    onlyTargetNearest, requireLineOfSight, layerMask, targetReticlePrefab, positionOffset,
                    rotationOffset, reticleColors, targetWindowTime, maxTargetPoolCount, dragActors),
             AT_LEAST(targetWindowTime, 0), AT_LEAST(maxTargetPoolCount, 0),
             STATE(attackPool, targetPool, targetsPool, targetReticle, nearestTarget, currentReticleTime,
                   currentColorIndex),
             OPERATIONS(Reset))

private:
    void Created() override;
    void Enabled() override;
    void Update() override;
    void Disabled() override;

    void Decide();
    void SettleCandidate();
    void OfferCandidate();
    void FindNearest();
    bool IsHidden(const TarvoActor& candidate) const;
    void DrawColor();
    void DropReticle();
    void PlaceReticle() const;

    void OnTriggerEnter(Ref<Collider> other, Ref<Collider> own);
    void OnTriggerStay(Ref<Collider> other, Ref<Collider> own);
    void OnTriggerExit(Ref<Collider> other, Ref<Collider> own);
    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);
    void Seize(TarvoActor& prey) const;
};

/// Marks the point below the shark at which reticles are made.
class AutoTargetSource : public Component {
public:
    DESCRIBE(AutoTargetSource)
};

/// Settings for aiming aid, which nothing reads.
class AutoAimRadius : public Component {
public:
    bool useAutoAim = true;
    int thresholdAngle = 10;
    Ref<Transform> nearestTarget;

    DESCRIBE(AutoAimRadius, FIELDS(useAutoAim, thresholdAngle, nearestTarget), BETWEEN(thresholdAngle, 0, 180))
};

}  // namespace reef
