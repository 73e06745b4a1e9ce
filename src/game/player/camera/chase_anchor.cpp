#include "game/player/camera/chase_anchor.h"

namespace reef {

REGISTER(ChaseAnchor)

void ChaseAnchor::Update() {
    const Vector3 angles = transform().parent()->eulerAngles();
    const float pitch = DeltaAngle(0, angles.x);
    transform().SetEulerAngles({pitch * (pitch < 0 ? climbShare : diveShare), angles.y, 0});
}

}  // namespace reef
