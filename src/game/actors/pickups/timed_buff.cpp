/*
 * Runs a timed buff: `Activate` starts or extends it, and `Tick` counts it down to its end.
 */
#include "game/actors/pickups/timed_buff.h"

namespace reef {

REGISTER(ScriptableBuff, SpeedBuff)

void TimedBuff::Activate() {
    const bool isRunning = Duration > 0;
    if (Buff.IsEffectStacked || !isRunning) {
        ApplyEffect();
        ++EffectStacks;
    }
    // Stacking a 5-second buff that has 2 seconds left gives 7; without stacking, 2 remain.
    if (Buff.IsDurationStacked || !isRunning) Duration += Buff.Duration;
}

void TimedBuff::Tick(float delta) {
    Duration -= delta;
    if (Duration > 0) return;
    End();
    IsFinished = true;
}

std::unique_ptr<TimedBuff> SpeedBuff::InitializeBuff(Ref<GameObject> obj) const {
    return std::make_unique<TimedSpeedBuff>(*this, obj);
}

}  // namespace reef
