/*
 * Turns objects to suit what is around them, either once at start to the slope below or on every
 * update towards the main camera, which is looked up at start.
 */
#include "game/core/behaviours/orientation.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace reef {

REGISTER(LockRotation, AlignToSurface, AutofaceCamera)

void AlignToSurface::Started() {
    const auto ground = Physics::Raycast({transform().position(), -kUp});
    // Without a hit the rotation stays as placed. A hit replaces it whole, so on level ground the
    // object also loses its heading.
    if (ground) transform().SetRotation(FromToRotation(kUp, ground->normal));
}

void AutofaceCamera::Started() { cameraTransform = Camera::Main()->transform(); }

void AutofaceCamera::Update() {
    if (!cameraTransform) return;
    transform().LookAt(cameraTransform->position());
    // LookAt has just set the rotation anew, so the offset does not add up from frame to frame.
    transform().SetLocalEulerAngles(transform().localEulerAngles() + rotationOffset);
}

}  // namespace reef
