/*
 * Drives a CanvasGroup's alpha along a curve and then raises an event. Enabled sets the first
 * alpha but starts Run only once hasStarted is set, so on the first showing the fade begins when
 * Started calls Enabled again. Disabling stops the routine, and the event is then not raised.
 */
#include "game/ui/transitions/canvas_group_transition.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "game/ui/transitions/time_base.h"

namespace reef {

REGISTER(CanvasGroupTransition, EnableCanvasGroupTransition)

void CanvasGroupTransition::Created() {
    if (!canvasGroup) canvasGroup = GetComponentInParent<CanvasGroup>();
}

void CanvasGroupTransition::Enabled() {
    // A screen that is made in the middle of a frame is drawn once before it starts, and must not flash.
    canvasGroup->alpha = alphaCurve.Evaluate(0);
    if (!hasStarted) return;
    canvasGroup->SetEnabled(enableCanvasGroupOnStart);
    StartRoutine(Run());
}

void CanvasGroupTransition::Started() {
    hasStarted = true;
    Enabled();
}

Routine CanvasGroupTransition::Run() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>(); canvas && enableCanvasOnStart) canvas->SetEnabled(true);
    const TimeBase timeBase{useUnscaledTime};
    co_await timeBase.After(transitionDelay);

    // A transitionTime of 0 skips the loop, and with it the division.
    for (currentTime = 0; currentTime < transitionTime;) {
        const float frameTime = timeBase.frameTime();
        canvasGroup->alpha = alphaCurve.Evaluate(currentTime / transitionTime);
        co_await NextFrame();
        // A SetEval during the wait is kept and added to: a jump to half of 0.5 seconds sets 0.25,
        // and the next alpha is taken one frame time after that.
        currentTime += frameTime;
    }
    // The loop evaluates only fractions below 1, so the end of the curve is set here.
    canvasGroup->alpha = alphaCurve.Evaluate(1);
    onTransitionCompelte.Invoke();
}

}  // namespace reef
