/*
 * Hands out instance ids from one shared counter, starting at 1, and turns an item and a quantity
 * into an inventory entry that also carries the item's limit.
 */
#include "game/core/inventory/inventory_entry.h"

#include "engine/base/format.h"
#include "engine/scene/service.h"

namespace reef {

REGISTER(InventoryItemData, InventoryEntry)

namespace {

struct ItemIds {
    int last = 0;
};

}  // namespace

InventoryItemData::InventoryItemData() : instanceId(++Service<ItemIds>().last) {}

InventoryEntry InventoryEntry::Of(const AssetRef<InventoryItemData>& item, int quantity) {
    return {item->machineName, Format("{0} [{1}]", item->name, item->instanceId), quantity, item->maxQuantity,
            item.Copy()};
}

}  // namespace reef
