#pragma once

#include "game/core/timers/callback_trigger.h"
#include "game/core/timers/countdown.h"

namespace reef {

/// Counts down each time it is enabled, running one list of calls every frame and another at the end.
class SimpleCountdownTimer : public Countdown {
public:
    bool isPaused = false;
    Event<> eventTimerExpired;
    std::vector<CallbackTrigger> countdownCallbacks;
    std::vector<CallbackTrigger> timeUpCallbacks;

    void Initialize();
    Routine RunCountdownTimer();
    std::string RemainingTimeString(std::string_view timeFormat) const { return FormatRemaining(timeFormat, "00"); }
    float RemainingSeconds() const { return timer.secondsRemaining; }
    void KillTimer() { timer.secondsRemaining = 0; }
    void PauseTimer() { isPaused = true; }
    void UnpauseTimer() { isPaused = false; }
    void RestartTimer();

    DESCRIBE(SimpleCountdownTimer, FIELDS(isPaused, eventTimerExpired, countdownCallbacks, timeUpCallbacks),
             OPERATIONS(Initialize, RunCountdownTimer, KillTimer, PauseTimer, UnpauseTimer, RestartTimer))

private:
    void Enabled() override { Initialize(); }
};

}  // namespace reef
