#pragma once

#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "game/core/timers/callback_trigger.h"

namespace reef {

class Graphic;

/// Fades pictures in and out along gradients, in scaled time. Its lists of calls string the steps together.
///
/// A gradient is read at 1 less the seconds that remain, so a fade of 0.4 s runs from 0.6 to 1.
class SplashScreen : public Component {
public:
    std::vector<Ref<Graphic>> fadeObjects;
    std::vector<CallbackTrigger> startupCalls;
    float startDelay = 1;

    float fadeInTime = 0.5f;
    Gradient fadeInGradient;
    std::vector<CallbackTrigger> fadeInCompleteCalls;
    float DisplayTime = 3;

    float fadeOutTime = 0.5f;
    Gradient fadeOutGradient;
    std::vector<CallbackTrigger> fadeOutCompleteCalls;

    void FadeIn() { FadeInDelay(0); }
    void FadeInDelay(float delay) { StartRoutine(FadeObjects(fadeInTime, fadeInGradient, fadeInCompleteCalls, delay)); }
    void FadeOut() { FadeOutDelay(0); }
    void FadeOutDelay(float delay) {
        StartRoutine(FadeObjects(fadeOutTime, fadeOutGradient, fadeOutCompleteCalls, delay));
    }
    void SelfDestruct() { Destroy(gameObject()); }

    Routine FadeObjects(float fadeTime, Gradient gradient, std::vector<CallbackTrigger> callBacks, float delay);

    DESCRIBE(SplashScreen,
             FIELDS(fadeObjects, startupCalls, startDelay, fadeInTime, fadeInGradient, fadeInCompleteCalls, DisplayTime,
                    fadeOutTime, fadeOutGradient, fadeOutCompleteCalls),
             AT_LEAST(startDelay, 0), AT_LEAST(fadeInTime, 0), AT_LEAST(DisplayTime, 0), AT_LEAST(fadeOutTime, 0),
             OPERATIONS(FadeIn, FadeInDelay, FadeOut, FadeOutDelay, SelfDestruct))

private:
    void Enabled() override { CallbackTrigger::ProcessCallbacks(startupCalls); }
};

}  // namespace reef
