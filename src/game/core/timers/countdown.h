#pragma once

#include "engine/scene/component.h"
#include "game/core/timers/simple_timer_object.h"

namespace reef {

/// What the two countdown timers share: their time, and the switches that scene data binds to their events.
class Countdown : public Component {
public:
    std::string timerName;
    float quickTimerSeconds = 0;
    float timeSpeedMultiplier = 1;
    bool useUnscaledTime = false;
    SimpleTimerObject timer;

    float RemainingTimerPercent() const { return timer.percentRemaining(); }

    void EnableComponent(Ref<Component> component) { component->SetEnabled(true); }
    void DisableComponent(Ref<Component> component) { component->SetEnabled(false); }
    void EnableGameObject(float delay);
    void DisableGameObject(float delay);
    void DestroyObject(Ref<GameObject> target) { Destroy(target); }

    DESCRIBE(Countdown, FIELDS(timerName, quickTimerSeconds, timeSpeedMultiplier, useUnscaledTime),
             AT_LEAST(quickTimerSeconds, 0), AT_LEAST(timeSpeedMultiplier, 0), STATE(timer),
             OPERATIONS(EnableComponent, DisableComponent, EnableGameObject, DisableGameObject, DestroyObject))

protected:
    Countdown() = default;

    void WindUp() { timer = {quickTimerSeconds, quickTimerSeconds}; }
    void CountFrame();
    /// Fills {0} with the minutes, {1} with the seconds and {2} with the tenths.
    std::string FormatRemaining(std::string_view timeFormat, std::string_view minutesPattern) const;

    Task countdown;
};

}  // namespace reef
