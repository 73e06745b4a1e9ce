/*
 * Registers the hit record, with the types its references name included.
 */
#include "game/actors/damage/damage_info.h"

#include "game/actors/core/tarvo_actor.h"
#include "game/actors/damage/tarvo_damage_handler.h"

namespace reef {

REGISTER(DamageInfo)

}  // namespace reef
