#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;
class PlayerManager;

/// Holds the far plane and the end of the fog at the player's view distance, which is a percentage of the far plane
/// that the camera began with. It belongs on the camera's object or below it.
class CameraViewDistance : public Component {
public:
    /// The fog ends this far short of the far plane.
    float fogBuffer = 0;
    Ref<Camera> myCamera;
    /// At 100 per cent.
    float farClipPlane = 0;

    DESCRIBE(CameraViewDistance, FIELDS(fogBuffer), AT_LEAST(fogBuffer, 0), STATE(farClipPlane))

private:
    void Created() override;
    void Enabled() override { Apply(); }
    void LateUpdate() override { Apply(); }

    void Apply() const;

    Ref<PlayerManager> playerManager;
};

}  // namespace reef
