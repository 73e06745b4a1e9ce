/*
 * Corrects the camera late in the frame, first out of the rocks and then away from the sea
 * surface, so the surface has the last word on height.
 */
#include "game/player/camera/camera_clearance.h"

#include "engine/render/sea/scatter.h"

namespace reef {

REGISTER(CameraClearance)

void CameraClearance::LateUpdate() {
    Vector3 eye = transform().position();
    if (rocks) eye += rocks->WayOut(eye, clearance);
    if (seaLevel && std::abs(eye.y - *seaLevel) < clearance) eye.y = *seaLevel + Sign(eye.y - *seaLevel) * clearance;
    transform().SetPosition(eye);
}

}  // namespace reef
