#pragma once

#include "engine/scene/component.h"

namespace reef {

class InventoryItemData;

/// The items that there are.
class PlayerStore : public Component {
public:
    std::vector<AssetRef<InventoryItemData>> storeInventoryItems;

    DESCRIBE(PlayerStore, FIELDS(storeInventoryItems))
};

}  // namespace reef
