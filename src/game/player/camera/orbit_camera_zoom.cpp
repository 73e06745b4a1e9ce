/*
 * Turns this frame's pinch, or its wheel and zoom keys, into a new wanted `distance`. It only sets
 * the goal; `oldDistance` holds what the camera has reached.
 */
#include "engine/input/input.h"
#include "game/player/camera/third_person_rpg_camera.h"

namespace reef {

void ThirdPersonRPGCamera::ReadZoom(bool isOverInterface) {
    // Leaving here skips the clamp as well, so a distance set by other code stays as it is.
    if (!controllable || (isOverInterface && disableZoomOverGui) || !(allowZoom || allowZoomKeys)) return;
    if (usesTouch()) {
        ZoomByPinch();
    } else {
        ZoomByWheelAndKeys();
    }
    distance = Clamp(distance, minDistance, maxDistance);
}

void ThirdPersonRPGCamera::ZoomByPinch() {
    const std::span<const Touch> touches = Service<Input>().touches();
    if (touches.size() != 2) return;
    const Vector2 spread = touches[0].position - touches[1].position;
    // Taking out this frame's movement gives the earlier finger positions. Fingers that spread
    // from 180 to 200 pixels at a factor of 0.1 bring the camera 2 units closer.
    const Vector2 previousSpread = spread - (touches[0].movement - touches[1].movement);
    const float factor =
        autoAdjustMobileZoomSpeed ? Lerp(minMobileZoomSpeed, maxMobileZoomSpeed, zoomFraction()) : mobileZoomSpeed;
    distance += (Length(previousSpread) - Length(spread)) * factor;
}

void ThirdPersonRPGCamera::ZoomByWheelAndKeys() {
    Input& input = Service<Input>();
    if (input.key(keyResetZoom).wentDown()) distance = defaultZoomDistance;

    float inward = allowZoom ? input.axis("Mouse ScrollWheel") : 0;
    // With a range of 0 to 10 and speeds of 1 to 10, a distance of 5 gives a step of 5.5.
    float step = autoAdjustZoomSpeed ? Lerp(minZoomSpeed, maxZoomSpeed, zoomFraction()) : zoomSpeed;
    if (allowZoomKeys) {
        const ButtonState in = input.key(keyZoomIn);
        const ButtonState out = input.key(keyZoomOut);
        if (in.held() && out.held()) zoomIn = zoomOut = {};
        if (in.held() || out.held()) step *= zoomKeySensitivity;
        if (zoomIn.Poll(in, keyZoomDelay)) inward = 1;
        if (zoomOut.Poll(out, keyZoomDelay)) inward = -1;
    }
    // Only the sign counts, so a fast spin of the wheel moves one step a frame, like a slow one.
    if (inward != 0) distance -= Sign(invertZoom ? -inward : inward) * step;
}

}  // namespace reef
