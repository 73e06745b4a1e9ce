#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

class AudioSource;
class InventoryItemData;

/// The items that there are, and the parts of the screen that offers them.
class PlayerStore : public Component {
public:
    Ref<GameObject> inventoryCanvas;
    Ref<GameObject> inventoryButtonPrefab;
    Ref<Transform> contentContainer;
    Ref<AudioSource> purchaseAudio;
    std::vector<AssetRef<InventoryItemData>> storeInventoryItems;

    DESCRIBE(PlayerStore,
             FIELDS(inventoryCanvas, inventoryButtonPrefab, contentContainer, purchaseAudio, storeInventoryItems))
};

}  // namespace reef
