/*
 * Swaps two cameras on a key press, or picks one from a list at creation. The manager switches
 * whole objects, the random choice only the Camera and AudioListener components.
 */
#include "game/player/world/camera_choice.h"

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/objects/optional_parts.h"
#include "game/player/world/camera_underwater.h"

namespace reef {
namespace {

void Switch(Camera& camera, bool on) {
    camera.SetEnabled(on);
    SetPartEnabled<AudioListener>(camera, on);
}

}  // namespace

REGISTER(CameraManager, RandomCamera)

void CameraManager::Started() {
    primaryCamera->gameObject().SetActive(true);
    secondaryCamera->gameObject().SetActive(false);
}

void CameraManager::Update() {
    if (!Service<Input>().key(Key::V).wentDown()) return;
    // Called before the swap, since the fog settings are shared and would otherwise stay as the
    // outgoing camera left them under water.
    if (const Ref<CameraUnderwater> look = activeCamera->GetComponent<CameraUnderwater>()) look->ResetCamera();
    activeCamera->gameObject().SetActive(false);
    activeCamera = activeCamera == primaryCamera ? secondaryCamera : primaryCamera;
    activeCamera->gameObject().SetActive(true);

    using enum CameraInputType;
    currentCameraInput = currentCameraInput == FirstPersonCamera ? ThirdPersonCamera : FirstPersonCamera;
}

void RandomCamera::Created() {
    if (cameras.empty()) return;
    const float roll = Random::Value();
    for (const Ref<Camera> camera : cameras) Switch(*camera, false);
    // With a drawn chance of 0.7, a roll of 0.4 takes the first camera and a roll of 0.9 picks
    // from the whole list.
    Switch(roll <= altCameraChance.Draw() ? *cameras.front() : *Random::Pick(cameras), true);
}

}  // namespace reef
