/*
 * Enabling winds the timer up and starts a routine that raises the start event, then ticks, then
 * the end event, after which it may start again.
 */
#include "game/core/timers/tarvo_timer.h"

namespace reef {

REGISTER(TarvoTimer)

void TarvoTimer::Enabled() {
    WindUp();
    countdown.Stop();
    countdown = StartRoutine(RunCountdownTimer(0));
}

Routine TarvoTimer::RunCountdownTimer(float startDelay) {
    co_await Seconds(startDelay);
    timer.secondsRemaining = timer.maxSeconds;
    Raise(timeStartEvent, "timeStartEvent");

    for (int tick = 1; timer.secondsRemaining > 0;) {
        if (!isTimerPaused) {
            // At most one tick is raised per frame, so ticks passed in one long frame follow in
            // later ones while time remains.
            if (IsTickDue(tick)) {
                Raise(countdownEvent, "countdownEvent");
                ++tick;
            }
            CountFrame();
        }
        co_await NextFrame();
    }

    Raise(timeUpEvent, "timeUpEvent");
    // Repeating comes first; destroyOnTimeUp counts only without it.
    if (isRepeating) {
        countdown = StartRoutine(RunCountdownTimer(0));
    } else if (destroyOnTimeUp) {
        Destroy(this);
    }
}

bool TarvoTimer::IsTickDue(int tick) const {
    const float elapsed = timer.maxSeconds - timer.secondsRemaining;
    // With 10 seconds and 5 parts, ticks 1 to 4 fall due at 2, 4, 6 and 8 seconds. With 0 parts
    // the first test fails before the division.
    return tick < ticksOverTime && elapsed >= timer.maxSeconds / ticksOverTime * tick;
}

void TarvoTimer::Raise(const Event<>& event, std::string_view name) const {
    event.Invoke();
    if (logDebugInfo) Log::Info("Timer.{}", name);
}

}  // namespace reef
