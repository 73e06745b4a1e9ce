#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Removes its object after a delay, and may let it drift away first, as a dead creature sinks.
/// Whoever adds it may set its fields at any time in the same frame.
class DestroyOnTimer : public Component {
public:
    float delayTime = 5;
    Vector3 transitionVector;
    float transitionTime = 0;

    DESCRIBE(DestroyOnTimer, FIELDS(delayTime, transitionVector, transitionTime), AT_LEAST(delayTime, 0),
             AT_LEAST(transitionTime, 0))

private:
    void Created() override { StartRoutine(CountDown()); }

    Routine CountDown();
};

/// Removes its object a while after it has started.
class LifeTime : public Component {
public:
    float Lifetime = 3;

    DESCRIBE(LifeTime, FIELDS(Lifetime), AT_LEAST(Lifetime, 0))

private:
    void Started() override { Destroy(gameObject(), Lifetime); }
};

}  // namespace reef
