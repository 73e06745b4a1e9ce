#include "game/slots/bridge/spin_slots.h"

#include "game/core/events/game_events.h"

namespace reef {

REGISTER(SpinReward, SpinSlots, SpinSlotsOnDeath)

// Unlike the other rewards, this one needs no player to be paid to.
void SpinReward::Destroyed() {
    if (applyOnDestroy) RequestSpins();
}

void SpinReward::RequestSpins() const {
    for (int spins = spinsRange.Draw(); spins > 0; --spins) GameEvents::eventSpinSlotReel.Invoke();
}

}  // namespace reef
