#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;
class PlayerController;

/// Keeps its object turned to a target.
class CameraLookAt : public Component {
public:
    Ref<Transform> target;

    DESCRIBE(CameraLookAt, FIELDS(target))

private:
    void Update() override;
};

/// A one-sided plane of water that jumps after the player, and always shows its face to the camera.
class FolllowPlayerAtDepth : public Component {
public:
    Ref<PlayerController> playerController;
    float followDistance = 80;
    /// Of `GlideToPlayer`.
    float followSpeed = 50;

    Routine GlideToPlayer();

    DESCRIBE(FolllowPlayerAtDepth, FIELDS(playerController, followDistance, followSpeed), AT_LEAST(followDistance, 0),
             AT_LEAST(followSpeed, 0), OPERATIONS(GlideToPlayer))

private:
    void Started() override;
    void Update() override;

    Vector3 PlaceOverPlayer() const;

    Ref<Camera> mainCamera;
};

/// A field of a fixed size that stays below the player, at a fixed height.
class FollowPlayer : public Component {
public:
    Ref<Transform> playerTransform;
    Vector3 fieldScale{5, 1, 5};
    float lockHeight = -75;

    DESCRIBE(FollowPlayer, FIELDS(playerTransform, fieldScale, lockHeight))

private:
    void Update() override;
};

}  // namespace reef
