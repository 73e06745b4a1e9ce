/*
 * Shows the background and redirects the camera's output once at creation, then on every frame
 * closes the last small gap between the camera and its target.
 */
#include "game/slots/bridge/slots_camera.h"

#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "game/core/objects/optional_parts.h"
#include "game/slots/bridge/reelium.h"

namespace reef {
namespace {

constexpr float kSnapDistance = 0.1f;

}  // namespace

REGISTER(SlotsCamera)

void SlotsCamera::Created() {
    const Ref<ReeliumWrapper> wrapper = ReeliumWrapper::instance;
    SetShown(slotsBackground, wrapper && wrapper->useMultiDisplay);
    if (renderTexture) GetComponent<Camera>()->targetTexture = renderTexture;
}

void SlotsCamera::Update() {
    const float distance = Distance(transform().localPosition(), targetPosition);
    // At 0.05 from the target the camera lands exactly on it; at 0.5 it is left where it is.
    if (autoMoveCamera && distance > 0 && distance <= kSnapDistance) transform().SetLocalPosition(targetPosition);
}

}  // namespace reef
