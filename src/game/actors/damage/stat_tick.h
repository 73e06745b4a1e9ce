#pragma once

#include "engine/scene/component.h"

namespace reef {

class TarvoActor;

/// Changes one of an actor's meters at even intervals. A subclass sets its own defaults in its constructor, says
/// when the ticking starts and stops, and calls these hooks from any that it overrides.
class IStatTick : public Component {
public:
    float startDelay = 5;
    float tickTime = 0.25f;
    /// `tickAmount` is multiplied by it each time the component is enabled.
    float mobileMultiplier = 1;
    float tickAmount = 1;
    /// Of the same object.
    Ref<TarvoActor> actor;

    virtual void Tick() = 0;

    DESCRIBE(IStatTick, FIELDS(startDelay, tickTime, mobileMultiplier, tickAmount), AT_LEAST(startDelay, 0),
             AT_LEAST(tickTime, 0), OPERATIONS(Tick))

protected:
    void Created() override;
    void Enabled() override;

    /// Adds a series of ticks to any that are running.
    void StartTicking() { CallRepeatedly(startDelay, tickTime, &IStatTick::Tick); }
    void StopTicking() { CancelAllCalls(); }
};

}  // namespace reef
