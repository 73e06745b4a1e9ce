#include "game/player/camera/chase_anchor.h"

namespace reef {

REGISTER(ChaseAnchor)

void ChaseAnchor::Update() {
    const Vector3 angles = transform().parent()->eulerAngles();
    transform().SetEulerAngles({DeltaAngle(0, angles.x) * pitchShare, angles.y, 0});
}

}  // namespace reef
