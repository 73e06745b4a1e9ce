#pragma once

#include "engine/scene/component.h"

namespace reef {

class Camera;

/// Turns a billboard to look the way that the camera, if there is one, sees it, so that text on it reads correctly.
void TurnAwayFrom(Ref<Camera> camera, Transform& billboard);

/// Keeps a billboard turned so.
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
