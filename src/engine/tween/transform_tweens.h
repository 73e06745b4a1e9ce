#pragma once

#include "engine/base/math.h"
#include "engine/tween/tween.h"

namespace reef {

class Transform;

enum class RotateMode {
    Shortest,   ///< Each angle takes the shorter way round.
    FullTurns,  ///< 720 degrees are two turns.
};

Tween TweenLocalMoveY(Transform& target, float y, float duration);
Tween TweenScale(Transform& target, Vector3 scale, float duration);
Tween TweenRotate(Transform& target, Vector3 eulerAngles, float duration, RotateMode mode = RotateMode::Shortest);
Tween TweenLocalRotate(Transform& target, Vector3 eulerAngles, float duration, RotateMode mode = RotateMode::Shortest);

/// Springs out by `punch` and swings back to rest. `vibrato` is swings a second, and `elasticity`, from 0 to 1, is
/// how far they go to the other side.
Tween TweenPunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

/// Jolts at random by up to `strength` along each local axis, less and less, and ends where it began.
Tween TweenShakePosition(Transform& target, Vector3 strength, float duration, int vibrato = 10);

}  // namespace reef
