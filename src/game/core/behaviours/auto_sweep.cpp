/*
 * Moves the object by speed times frame time, and sets its local rotation anew each frame from a
 * sine of real time, between two offsets from the starting angles.
 */
#include "game/core/behaviours/auto_sweep.h"

namespace reef {

REGISTER(AutoSweep, AutoSweep::Vector3SweepLimits, AutoSweep::Vector3andSpaceSweep)

void AutoSweep::Update() {
    const float seconds = ignoreTimescale ? Clock::realDeltaTime() : Clock::deltaTime();
    transform().Translate(moveUnitsPerSecond.speed * seconds, moveUnitsPerSecond.space);

    const auto& [minimum, maximum] = rotateDegreesPerSecond.limits;
    // Brings the sine from -1..1 to 0..1. With a speed.y of 1 the swing is 0.5 at 0 s, 1 at 0.5 s
    // and 0 at 1.5 s, so there and back takes 2 s.
    const float swing = (std::sin(Clock::realTime() * kPi * rotateDegreesPerSecond.speed.y) + 1) / 2;
    transform().SetLocalRotation(Lerp(Euler(originRotation + minimum), Euler(originRotation + maximum), swing));
}

}  // namespace reef
