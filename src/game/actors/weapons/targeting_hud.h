#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Camera;
class CanvasGroupTransition;
class Outline;
class Player;
class RectTransform;
class TargetingHUDTracker;

/// The screen on which each `TargetingHUDTracker` has a reticle.
class TargetingHUD : public Component {
public:
    /// An inactive object on the canvas, with an image and a `TargetingHUDReticle`. Its copies stand beside it.
    Ref<GameObject> targetReticlePrefab;
    LayerMask layerMask = LayerMask::All();
    /// How far from the player a target can become hot.
    float fireDistance = 200;

    Ref<Transform> player;

    DESCRIBE(TargetingHUD, FIELDS(targetReticlePrefab, layerMask, fireDistance), AT_LEAST(fireDistance, 0),
             STATE(player))

private:
    void Enabled() override;
};

/// Firing while the pointer is on it sends the player the message "RequestFire", with the tracked transform.
class TargetingHUDReticle : public Component {
public:
    Ref<TargetingHUDTracker> tracker;
    Ref<CanvasGroupTransition> reticleTransition;
    Ref<RectTransform> rectTransform;
    Ref<Player> player;

    void SetTargetTracker(Ref<TargetingHUDTracker> target) { tracker = target; }
    /// A finger counts as the mouse.
    bool IsMouseInsideRect() const;

    DESCRIBE(TargetingHUDReticle, STATE(tracker), OPERATIONS(SetTargetTracker))

private:
    void Created() override;
    void Update() override;
};

/// Keeps a reticle over its object. The reticle turns hot, for good, once the object can see the player.
class TargetingHUDTracker : public Component {
public:
    Color coldColor{1, 1, 1, 0.25f};
    Color hotColor{1, 0, 0, 1};

    Ref<GameObject> reticleInstance;
    Ref<TargetingHUD> targetingHUD;

    float fireDistance() const { return targetingHUD ? targetingHUD->fireDistance : 0; }

    DESCRIBE(TargetingHUDTracker, FIELDS(coldColor, hotColor), STATE(reticleInstance), PROPERTIES(fireDistance))

private:
    void Created() override;
    void Enabled() override;
    void LateUpdate() override;
    void Destroyed() override { Destroy(reticleInstance); }

    void CreateReticle();
    void TurnHot();

    Ref<Camera> mainCamera;
    Ref<TargetingHUDReticle> targetingHUDReticle;
    /// The first is the cold look, the others together the hot one.
    std::vector<Ref<Outline>> outlines;
};

}  // namespace reef
