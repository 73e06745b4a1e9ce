/*
 * A restart refills the time and replaces the running countdown, which steps once a frame and ends
 * with the event, then the time-up calls.
 */
#include "game/core/timers/simple_countdown_timer.h"

namespace reef {

REGISTER(SimpleCountdownTimer)

void SimpleCountdownTimer::Initialize() {
    WindUp();
    RestartTimer();
}

void SimpleCountdownTimer::RestartTimer() {
    countdown.Stop();
    timer.secondsRemaining = timer.maxSeconds;
    countdown = StartRoutine(RunCountdownTimer());
}

Routine SimpleCountdownTimer::RunCountdownTimer() {
    while (timer.secondsRemaining > 0) {
        // The pause skips only the step, so KillTimer ends a paused countdown too.
        if (!isPaused) {
            CountFrame();
            CallbackTrigger::ProcessCallbacks(countdownCallbacks);
        }
        co_await NextFrame();
    }
    eventTimerExpired.Invoke();
    CallbackTrigger::ProcessCallbacks(timeUpCallbacks);
}

}  // namespace reef
