/*
 * Keeps a countdown's full and remaining seconds, from which the share and the minutes left are
 * worked out on demand.
 */
#pragma once

#include "engine/scene/describe.h"

namespace reef {

/// The time that a countdown has left.
struct SimpleTimerObject {
    float maxSeconds = -1;
    float secondsRemaining = 0;

    float percentRemaining() const { return Ratio(secondsRemaining, maxSeconds); }
    float minutesRemaining() const { return secondsRemaining / 60; }
    // A negative amount counts down; the sum is not held between 0 and maxSeconds.
    void AddTime(float seconds) { secondsRemaining += seconds; }

    DESCRIBE(SimpleTimerObject, FIELDS(maxSeconds, secondsRemaining), PROPERTIES(percentRemaining, minutesRemaining))
};

}  // namespace reef
