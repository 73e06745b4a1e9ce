#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class Camera;

/// Switches between two cameras with the key V.
class CameraManager : public Component {
public:
    enum class CameraInputType { FirstPersonCamera, ThirdPersonCamera };

    Ref<Camera> primaryCamera;
    Ref<Camera> secondaryCamera;
    CameraInputType currentCameraInput = CameraInputType::FirstPersonCamera;
    Ref<Camera> activeCamera;

    DESCRIBE(CameraManager, FIELDS(primaryCamera, secondaryCamera, currentCameraInput), STATE(activeCamera))

private:
    void Created() override { activeCamera = primaryCamera; }
    void Started() override;
    void Update() override;
};

/// Leaves one of its cameras enabled, with its listener.
class RandomCamera : public Component {
public:
    /// That the first is taken outright. Otherwise any is, the first included.
    RangedFloat altCameraChance{0.335f, 1};
    std::vector<Ref<Camera>> cameras;

    DESCRIBE(RandomCamera, FIELDS(altCameraChance, cameras), ORDERED(altCameraChance), BETWEEN(altCameraChance, 0, 1))

private:
    void Created() override;
};

}  // namespace reef
