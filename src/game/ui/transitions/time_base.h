#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/routine.h"

namespace reef {

/// The time that an effect runs in: real time, or the game's, which a pause stops.
struct TimeBase {
    bool isUnscaled;

    float frameTime() const { return isUnscaled ? Clock::realDeltaTime() : Clock::deltaTime(); }
    Wait After(float seconds) const { return isUnscaled ? RealSeconds(seconds) : Seconds(seconds); }
};

}  // namespace reef
