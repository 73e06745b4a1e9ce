/*
 * Registers the screen's types and, whenever an `ItemPurchased` is created, looks up the player
 * manager anew into the static reference that its instances share.
 */
#include "game/core/inventory/inventory_screen.h"

#include "engine/widgets/image.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "game/core/inventory/player_inventory.h"
#include "game/core/inventory/player_store.h"
#include "game/core/player_data/player_manager.h"

namespace reef {

REGISTER(InventoryManager, InventoryManager::Panel, ItemPurchased)

void ItemPurchased::Created() { playerManager = FindComponent<PlayerManager>(); }

}  // namespace reef
