#pragma once

#include "engine/scene/asset.h"

namespace reef {

/// What a pickup hands out.
class BuffData : public Asset {
public:
    enum class BuffTypes { HEALTH, POWER, SHIELD, SPEED, CURRENCY };

    BuffTypes buffType = BuffTypes::HEALTH;
    /// In seconds.
    int duration = 10;
    /// What the pickup gives: health, energy or credits.
    int valuePerTick = 0;

    DESCRIBE(BuffData, FIELDS(buffType, duration, valuePerTick), AT_LEAST(duration, 0), AT_LEAST(valuePerTick, 0))
};

}  // namespace reef
