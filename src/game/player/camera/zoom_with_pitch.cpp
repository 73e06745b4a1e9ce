/*
 * Rewrites the orbit camera's wanted distance from its target's tilt in each update, based on the
 * distance found at creation.
 */
#include "game/player/camera/zoom_with_pitch.h"

#include "game/player/camera/third_person_rpg_camera.h"

namespace reef {

REGISTER(ZoomWithPitch)

void ZoomWithPitch::Created() {
    tpc = GetComponent<ThirdPersonRPGCamera>();
    startDistance = tpc->distance;
}

void ZoomWithPitch::Update() {
    if (!tpc || !tpc->target) return;
    const float pitch = tpc->target->localRotation().x;
    const bool isLevel = pitch >= deadZone.min && pitch <= deadZone.max;
    // From 7, with x at 0.5 and `maxZoom` 10, the distance becomes 7 + 0.25 * 10 = 9.5.
    tpc->distance = isLevel ? startDistance : Clamp(startDistance + pitch * pitch * maxZoom, 0, maxZoom);
}

}  // namespace reef
