#pragma once

#include "engine/scene/component.h"

namespace reef {

class RenderTexture;

/// Sets up the camera that shows the machine on a display of its own.
class SlotsCamera : public Component {
public:
    Vector3 multiScreenPosition;
    AssetRef<RenderTexture> renderTexture;
    /// Shown only when the casino uses several displays.
    Ref<GameObject> slotsBackground;
    Vector3 singleScreenPosition;
    float moveSpeed = 5;
    /// Snaps the camera onto `targetPosition` once it is very near.
    bool autoMoveCamera = true;
    Vector3 targetPosition;

    DESCRIBE(SlotsCamera,
             FIELDS(multiScreenPosition, renderTexture, slotsBackground, singleScreenPosition, moveSpeed,
                    autoMoveCamera, targetPosition),
             AT_LEAST(moveSpeed, 0))

private:
    void Created() override;
    void Update() override;
};

}  // namespace reef
