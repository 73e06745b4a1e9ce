#pragma once

#include "game/actors/damage/damage_info.h"
#include "game/actors/damage/stat_tick.h"

namespace reef {

/// Wears its actor down with a small hit at every tick.
class HealthDrain : public IStatTick {
public:
    DamageInfo damageInfo;

    void Tick() override;

    DESCRIBE(HealthDrain, FIELDS(damageInfo))

private:
    void Enabled() override;
    void Disabled() override { StopTicking(); }
};

}  // namespace reef
