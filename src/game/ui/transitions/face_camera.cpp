/*
 * Turns an object along the line from the camera to it, then clears the locked local angles.
 */
#include "game/ui/transitions/face_camera.h"

#include "engine/render/camera.h"

namespace reef {

REGISTER(FaceCamera)

void FaceCamera::LookAtCamera() {
    if (!mainCamera) return;
    // With the camera at z -10 and the object at the origin, forward becomes +z, away from the
    // camera.
    transform().SetRotation(LookRotation(transform().position() - mainCamera->transform().position()));
    Vector3 angles = transform().localEulerAngles();
    if (lockXRotation) angles.x = 0;
    if (lockZRotation) angles.z = 0;
    transform().SetLocalEulerAngles(angles);
}

void FaceCamera::Update() {
    if (!mainCamera) mainCamera = Camera::Main();
    if (useAutoFacing) LookAtCamera();
}

}  // namespace reef
