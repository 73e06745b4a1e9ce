#pragma once

#include "engine/base/random.h"
#include "game/actors/pickups/kill_rewards.h"

namespace reef {

/// Asks for extra spins when the actor of its object is killed.
class SpinReward : public KillReward {
public:
    RangedInt spinsRange{2, 3};

    DESCRIBE(SpinReward, FIELDS(spinsRange), ORDERED(spinsRange), AT_LEAST(spinsRange, 0))

protected:
    SpinReward() = default;

    void RequestSpins() const;

private:
    void Destroyed() override;
    void Pay(PlayerInfo&) const override { RequestSpins(); }
};

/// A `SpinReward` under the first of its two names.
class SpinSlots : public SpinReward {
public:
    void TriggerSlotReels() { RequestSpins(); }

    DESCRIBE(SpinSlots, OPERATIONS(TriggerSlotReels))
};

/// A `SpinReward` under the second of its two names.
class SpinSlotsOnDeath : public SpinReward {
public:
    void SpinSlots() { RequestSpins(); }

    DESCRIBE(SpinSlotsOnDeath, OPERATIONS(SpinSlots))
};

}  // namespace reef
