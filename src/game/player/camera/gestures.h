#pragma once

#include "engine/base/math.h"
#include "engine/input/button_state.h"

// The gestures of the orbit camera that take more than a frame. Each is polled once a frame.

namespace reef {

struct Touch;

/// Two clicks of the left button in quick succession.
class DoubleClick {
public:
    /// True in the frame of the second click.
    bool Poll(float longestGap);

private:
    bool isStarted = false;
    float timer = 0;
};

/// A quick stroke of one finger.
class Swipe {
public:
    /// In the frame in which the finger lifts, the sign of its travel along each axis on which it went farther
    /// than `minDistance`. Otherwise zero.
    Vector2 Poll(const Touch& touch, float longestTime, float minDistance);
    /// Whether the last poll saw a stroke end in time, however short it was.
    bool hasEnded() const { return hasEnded_; }

private:
    bool isActive = false;
    bool hasEnded_ = false;
    float startTime = 0;
    Vector2 start;
};

/// A key that acts when it goes down, and then in every frame once it has been held for a while.
class RepeatingKey {
public:
    bool Poll(ButtonState key, float delay);

private:
    float timer = 0;
};

}  // namespace reef
