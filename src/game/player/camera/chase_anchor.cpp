#include "game/player/camera/chase_anchor.h"

#include <algorithm>

#include "game/player/camera/third_person_rpg_camera.h"

namespace reef {
namespace {

/// What the camera keeps between itself and the surface.
constexpr float kHeadroom = 0.9f;
/// Skimming the surface at less than this height is no leap, and does not bring the camera up.
constexpr float kLeapHeight = 0.7f;

}  // namespace

REGISTER(ChaseAnchor)

void ChaseAnchor::Update() {
    const Vector3 angles = transform().parent()->eulerAngles();
    const float pitch = DeltaAngle(0, angles.x);
    const float shared = pitch * (pitch < 0 ? climbShare : diveShare);
    transform().SetEulerAngles({std::min(shared, steepestPitch()), angles.y, 0});
}

float ChaseAnchor::steepestPitch() const {
    const Ref<ThirdPersonRPGCamera> camera = ThirdPersonRPGCamera::instance;
    const float height = transform().position().y;
    if (!camera || !seaLevel || height > *seaLevel + kLeapHeight) return 90;

    const float room = *seaLevel - kHeadroom - height - camera->targetOffset.y;
    if (room >= camera->distance) return 90;
    return std::asin(std::max(Ratio(room, camera->distance), -1.0f)) * kRadiansToDegrees - camera->originRotation.y;
}

}  // namespace reef
