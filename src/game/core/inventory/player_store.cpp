#include "game/core/inventory/player_store.h"

#include "game/core/inventory/inventory_entry.h"

namespace reef {

REGISTER(PlayerStore)

}  // namespace reef
