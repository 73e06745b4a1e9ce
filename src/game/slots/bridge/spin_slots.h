#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace reef {

class PlayerManager;
class TarvoActor;

/// Asks for extra spins when the actor of its object is killed.
class SpinReward : public Component {
public:
    /// Asks for them when the component is destroyed instead.
    bool applyOnDestroy = false;
    RangedInt spinsRange{2, 3};

    DESCRIBE(SpinReward, FIELDS(applyOnDestroy, spinsRange))

protected:
    SpinReward() = default;

    void RequestSpins() const;

private:
    void Created() override;
    void Destroyed() override;

    void OnActorKilled(Ref<TarvoActor> victim, Ref<TarvoActor> killer);

    Ref<PlayerManager> playerManager;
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
