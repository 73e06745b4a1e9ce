#pragma once

#include "game/core/timers/countdown.h"

namespace reef {

/// Counts down each time it is enabled, with an event at the start, at even ticks and at the end.
class TarvoTimer : public Countdown {
public:
    bool logDebugInfo = false;
    bool isTimerPaused = false;
    /// Removes this component, not its object.
    bool destroyOnTimeUp = false;
    bool isRepeating = false;
    /// The number of equal parts; each but the last ends with a tick.
    int ticksOverTime = 0;
    SimpleTimerObject timerPreset;
    Event<> timeStartEvent;
    Event<> countdownEvent;
    Event<> timeUpEvent;

    Routine RunCountdownTimer(float startDelay);
    std::string RemainingTimeString(std::string_view timeFormat) const { return FormatRemaining(timeFormat, "0"); }
    void PauseTimer() { isTimerPaused = true; }
    void UnpauseTimer() { isTimerPaused = false; }

    void EnableLight(Ref<Component> light) { EnableComponent(light); }
    void DisableLight(Ref<Component> light) { DisableComponent(light); }
    void EnableCollider(Ref<Component> collider) { EnableComponent(collider); }
    void DisableCollider(Ref<Component> collider) { DisableComponent(collider); }
    void DestroyComponent(Ref<Component> component) { Destroy(component); }

    DESCRIBE(TarvoTimer,
             FIELDS(logDebugInfo, isTimerPaused, destroyOnTimeUp, isRepeating, ticksOverTime, timerPreset,
                    timeStartEvent, countdownEvent, timeUpEvent),
             OPERATIONS(RunCountdownTimer, PauseTimer, UnpauseTimer, EnableLight, DisableLight, EnableCollider,
                        DisableCollider, DestroyComponent),
             AT_LEAST(ticksOverTime, 0))

private:
    void Enabled() override;

    bool IsTickDue(int tick) const;
    void Raise(const Event<>& event, std::string_view name) const;
};

}  // namespace reef
