/*
 * Moves a prop by a share of the remaining way in each frame, so it slows down as it nears its
 * target. Start-up records both ends of the path; after each step, the two plain modes compare the
 * height with the target and swap ends when it is close enough.
 */
#include "game/player/world/transform_bob.h"

namespace reef {

REGISTER(TransformBob)

void TransformBob::Started() {
    localStartPosition = transform().localPosition();
    localTargetPosition = localStartPosition + bobVector;
}

void TransformBob::Update() {
    UpdateLocalPosition();
    if (lerpType == LerpTypes::LERP_CLAMPED || lerpType == LerpTypes::LERP_UNCLAMPED) CompareLocalPositionToTarget();
}

void TransformBob::UpdateLocalPosition() {
    transform().SetLocalPosition(StepFrom(transform().localPosition(), Clock::deltaTime() * animationSpeed));
}

Vector3 TransformBob::StepFrom(Vector3 position, float share) const {
    switch (lerpType) {
        case LerpTypes::LERP_CLAMPED: return Lerp(position, localTargetPosition, share);
        case LerpTypes::LERP_UNCLAMPED: return LerpUnclamped(position, localTargetPosition, share);
        // Clamping makes no difference to a share that already lies between 0 and 1.
        default: return Slerp(position, localTargetPosition, PingPong(share, 1));
    }
}

void TransformBob::CompareLocalPositionToTarget() {
    // A share below 1 of the remaining way never quite arrives, hence the snap. By default, a prop
    // that starts at height 0 and heads for -1 snaps once it reaches about -0.95.
    if (std::abs(transform().localPosition().y - localTargetPosition.y) > snapDistance) return;
    transform().SetLocalPosition(localTargetPosition);
    // The exact comparison works because the target is assigned as a plain copy of the start.
    localTargetPosition =
        localTargetPosition == localStartPosition ? localStartPosition + bobVector : localStartPosition;
}

}  // namespace reef
