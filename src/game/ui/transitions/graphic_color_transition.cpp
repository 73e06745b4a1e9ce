/*
 * Plays a gradient over a set of graphics in a routine that starts on enabling and stops on
 * disabling. Each frame shows one point of the gradient, and a finished pass starts over. Clearing
 * endlessLoop ends the routine at its next frame, with the end colour and the completion event.
 */
#include "game/ui/transitions/graphic_color_transition.h"

#include <algorithm>

#include "engine/widgets/graphic.h"
#include "game/ui/transitions/time_base.h"

namespace reef {

REGISTER(GraphicColorTransition)

void GraphicColorTransition::Enabled() {
    if (hasGraphics) {
        StartRoutine(Run());
    } else {
        CollectGraphics();
    }
}

void GraphicColorTransition::CollectGraphics() {
    if (graphics.empty()) {
        graphics = GetComponentsInChildren<Graphic>();
        Show(0);
    }
    hasGraphics = !graphics.empty();
}

void GraphicColorTransition::Show(float fraction) {
    const Color color = colorOverTime.Evaluate(fraction);
    for (const Ref<Graphic>& graphic : graphics) {
        if (graphic) graphic->color = color;
    }
}

Routine GraphicColorTransition::Run() {
    const TimeBase timeBase{useUnscaledTime};
    co_await timeBase.After(startDelay);

    for (float time = 0; time < 2 * transitionTime;) {
        const float frameTime = timeBase.frameTime();
        Show(std::min(time / transitionTime, 1.0f));
        if (!endlessLoop) break;
        // With a transitionTime of 1, a time of 1.02 was just shown as fraction 1; the next pass
        // starts from 0 and drops the extra 0.02.
        if (time >= transitionTime) {
            time = 0;
            if (invokeCompleteEventOnLoop) eventTransitionComplete.Invoke();
        }
        co_await NextFrame();
        time += frameTime;
    }
    // A transitionTime of 0 comes straight here after the delay, without reaching the division in
    // the loop.
    Show(1);
    eventTransitionComplete.Invoke();
}

}  // namespace reef
