/*
 * Scales the camera's far plane by the player's view distance on enabling and late in each frame,
 * then ends the fog just short of the result.
 */
#include "game/player/world/camera_view_distance.h"

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(CameraViewDistance)

void CameraViewDistance::Created() {
    playerManager = FindComponent<PlayerManager>();
    myCamera = GetComponentInParent<Camera>();
    if (myCamera) farClipPlane = myCamera->farClipPlane;
}

void CameraViewDistance::Apply() const {
    if (!myCamera || !playerManager || !playerManager->playerInfo) return;
    // Scaling starts from the stored plane, not the camera's current one, so repeated calls do not
    // compound: 1000 at 50 per cent stays 500.
    myCamera->farClipPlane = farClipPlane * playerManager->playerInfo->viewDistance / 100;
    Service<RenderSettings>().fogEndDistance = myCamera->farClipPlane - fogBuffer;
}

}  // namespace reef
