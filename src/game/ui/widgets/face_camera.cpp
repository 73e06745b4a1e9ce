/*
 * Turns an object along the line from the camera to it; the component adds angle locks and looks
 * for the main camera while it has none.
 */
#include "game/ui/widgets/face_camera.h"

#include "engine/render/camera.h"

namespace reef {

REGISTER(FaceCamera)

void TurnAwayFrom(Ref<Camera> camera, Transform& billboard) {
    if (camera) billboard.SetRotation(LookRotation(billboard.position() - camera->transform().position()));
}

void FaceCamera::LookAtCamera() {
    if (!mainCamera) return;
    TurnAwayFrom(mainCamera, transform());
    // Read back after the turn, since the locks apply to angles relative to the parent.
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
