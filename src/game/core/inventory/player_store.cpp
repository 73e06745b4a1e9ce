/*
 * Registers the store component, which has fields but no logic of its own.
 */
#include "game/core/inventory/player_store.h"

#include "engine/audio/audio_source.h"
#include "game/core/inventory/inventory_entry.h"

namespace reef {

REGISTER(PlayerStore)

}  // namespace reef
