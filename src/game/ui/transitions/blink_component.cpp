/*
 * Toggles the target from a single routine that runs until doBlink is false. Enable and Started
 * share a start that does nothing while the routine runs, so switching blinking off and on again
 * within one wait carries on with the same routine.
 */
#include "game/ui/transitions/blink_component.h"

#include "engine/widgets/canvas.h"

namespace reef {

REGISTER(BlinkComponent)

void BlinkComponent::Enable() {  // NOLINT(bugprone-virtual-near-miss)
    doBlink = true;
    StartBlinking();
}

void BlinkComponent::Disable() {  // NOLINT(bugprone-virtual-near-miss)
    doBlink = false;
    target->SetEnabled(true);
}

void BlinkComponent::Created() {
    if (!parentCanvas) parentCanvas = GetComponentInParent<Canvas>();
    if (parentCanvas) return;
    Log::Warning("No parent canvas assigned to Blink Component");
    // Blink uses the canvas without testing it, so the object must not stay active without one.
    gameObject().SetActive(false);
}

void BlinkComponent::StartBlinking() {
    // Two routines would undo each other's switching.
    if (!blinking.isRunning()) blinking = StartRoutine(Blink());
}

Routine BlinkComponent::Blink() {
    co_await NextFrame();
    while (doBlink) {
        if (parentCanvas->enabled()) {
            co_await Seconds(target->enabled() ? onTime : offTime);
            // Disable may have run during the wait and switched the target on; toggling now would
            // turn it off for another frame.
            if (doBlink) target->SetEnabled(!target->enabled());
        }
        co_await NextFrame();
    }
    target->SetEnabled(true);
}

}  // namespace reef
