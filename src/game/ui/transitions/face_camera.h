#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;

/// Turns a billboard to look the way that the camera sees it, so that text on it reads correctly.
class FaceCamera : public Component {
public:
    bool useAutoFacing = true;
    bool lockXRotation = false;
    bool lockZRotation = true;
    Ref<Camera> mainCamera;

    void SetCamera(Ref<Camera> camera) { mainCamera = camera; }
    void LookAtCamera();

    DESCRIBE(FaceCamera, FIELDS(useAutoFacing, lockXRotation, lockZRotation, mainCamera),
             OPERATIONS(SetCamera, LookAtCamera))

private:
    void Update() override;
};

}  // namespace reef
