/*
 * Moves its object a little each frame towards a fixed local pose, once AddedToDamagePool has
 * switched it on, in steps scaled by frame time.
 */
#include "game/player/targeting/bite_offset.h"

namespace reef {

REGISTER(BiteOffset)

void BiteOffset::LateUpdate() {
    if (!isOffsetActive) return;
    Transform& prey = transform();
    prey.SetLocalPosition(MoveTowards(prey.localPosition(), localPosition, moveSpeed * Clock::deltaTime()));
    prey.SetLocalRotation(
        RotateTowards(prey.localRotation(), Euler(0, localEulerAngles.y, 0), rotationSpeed * Clock::deltaTime()));
}

}  // namespace reef
