/*
 * Finds the actor and scales `tickAmount` in place on each enabling.
 */
#include "game/actors/damage/stat_tick.h"

#include "game/actors/core/tarvo_actor.h"

namespace reef {

REGISTER(IStatTick)

void IStatTick::Created() { actor = GetComponent<TarvoActor>(); }

void IStatTick::Enabled() { tickAmount *= mobileMultiplier; }

}  // namespace reef
