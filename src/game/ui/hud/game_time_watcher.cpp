/*
 * Runs one routine from the start on, which reads the remaining share of the countdown each frame
 * and passes it to the text, the gauge and the blinking parts. The blinking parts are collected
 * once, before the routine begins, so one added later is not driven.
 */
#include "game/ui/hud/game_time_watcher.h"

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "game/core/timers/simple_countdown_timer.h"
#include "game/ui/transitions/blink_component.h"

namespace reef {

REGISTER(GameTimeWatcher)

void GameTimeWatcher::Started() {
    if (!targetTimer) targetTimer = GetComponent<SimpleCountdownTimer>();
    blinks = GetComponentsInChildren<BlinkComponent>();
    StartRoutine(Watch());
}

Routine GameTimeWatcher::Watch() {
    co_await NextFrame();
    // Both are checked again each frame. Once the loop ends nothing here restarts it, as only
    // Started() launches the routine.
    while (watchTimer && targetTimer) {
        const float share = targetTimer->RemainingTimerPercent();
        ShowTime(share);
        MoveGauge(share);
        // The comparison is strict: at a threshold of 0.25, exactly a quarter left does not blink
        // yet.
        SetBlinking(share < warningFlashThreshold);
        for (const Ref<Text> text : otherTexts) {
            if (text) text->color = textGradient.Evaluate(share);
        }
        co_await NextFrame();
    }
}

void GameTimeWatcher::ShowTime(float share) const {
    if (!gaugeText) return;
    if (gaugeTextUsesGradient) gaugeText->color = textGradient.Evaluate(share);
    gaugeText->text = targetTimer->RemainingTimeString(timeFormat);
}

void GameTimeWatcher::MoveGauge(float share) const {
    if (!timeGauge || timeGauge->fillAmount == share) return;
    // Closes a part of the gap each frame: at speed 2 and a frame of 0.02 s that is 4%, so a fill
    // of 0.5 heading for 0.4 moves to 0.496.
    timeGauge->SetFillAmount(Lerp(timeGauge->fillAmount, share, Clock::deltaTime() * responseSpeed));
    timeGauge->color = gaugeGradient.Evaluate(share);
    if (gaugeText) gaugeText->color = textGradient.Evaluate(share);
}

void GameTimeWatcher::SetBlinking(bool blinking) const {
    for (const Ref<BlinkComponent> blink : blinks) {
        if (!blink) continue;
        // The flag alone would not start it.
        if (blinking) {
            blink->Enable();
        } else {
            blink->doBlink = false;
        }
    }
}

}  // namespace reef
