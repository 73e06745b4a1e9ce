#pragma once

#include "engine/scene/asset.h"

namespace reef {

/// A kind of item that the store offers. It goes by the name of its entry.
class InventoryItemData : public Asset {
public:
    std::string machineName;
    /// How many are given when no quantity is named.
    int stackSize = 0;
    int maxQuantity = 0;
    /// Differs from run to run.
    int instanceId;

    InventoryItemData();

    DESCRIBE(InventoryItemData, FIELDS(machineName, stackSize, maxQuantity), AT_LEAST(stackSize, 0),
             AT_LEAST(maxQuantity, 0))
};

/// One stack in the inventory.
struct InventoryEntry {
    std::string machineName;
    /// The item's name and its instance id: "Medkit [42]".
    std::string name;
    int quantity = 0;
    /// Nothing enforces it.
    int maxQuantity = 0;
    AssetRef<InventoryItemData> itemData;
    int inventoryIndex = -1;

    static InventoryEntry Of(const AssetRef<InventoryItemData>& item, int quantity);

    /// `name` without the id.
    std::string_view itemName() const { return std::string_view(name).substr(0, name.rfind(" [")); }

    DESCRIBE(InventoryEntry, FIELDS(machineName, name, quantity, maxQuantity), AT_LEAST(maxQuantity, 0),
             STATE(itemData, inventoryIndex))
};

}  // namespace reef
