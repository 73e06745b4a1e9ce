#pragma once

#include "engine/scene/component.h"
#include "game/core/inventory/inventory_entry.h"

namespace reef {

class Image;
class PlayerInventory;
class PlayerManager;
class PlayerStore;
class Sprite;
class Text;

/// Shows and hides the inventory screen, and holds what such a screen is made of.
class InventoryManager : public Component {
public:
    /// The details of one item, to buy or to equip.
    struct Panel {
        Ref<GameObject> panel;
        Ref<Text> title;
        Ref<Image> image;
        Ref<Text> text;
        Ref<Image> rating;

        DESCRIBE(Panel, FIELDS(panel, title, image, text, rating))
    };

    Ref<PlayerInventory> inventory;
    Ref<PlayerStore> store;
    AssetRef<Sprite> hintSprite;
    AssetRef<Sprite> lockedBackground;
    AssetRef<Sprite> unlockedBackground;
    AssetRef<Sprite> equippedBackground;
    Panel purchasePanel;
    Panel equipPanel;
    Ref<GameObject> quantityTogglePrefab;
    InventoryEntry currentEntry;
    std::vector<Ref<GameObject>> gridItems;
    Ref<GameObject> inventoryCanvas;

    void ToggleCanvas() { inventoryCanvas->SetActive(!inventoryCanvas->activeSelf()); }
    void DisplayCreditPurchaseScreen() { inventoryCanvas->SetActive(true); }

    DESCRIBE(InventoryManager,
             FIELDS(inventory, store, hintSprite, lockedBackground, unlockedBackground, equippedBackground,
                    purchasePanel, equipPanel, quantityTogglePrefab, currentEntry, gridItems),
             STATE(inventoryCanvas), OPERATIONS(ToggleCanvas, DisplayCreditPurchaseScreen))

private:
    void Created() override { inventoryCanvas = gameObject(); }
};

/// Keeps the player manager at hand for whatever a purchase sets off.
class ItemPurchased : public Component {
public:
    static inline Ref<PlayerManager> playerManager;

    DESCRIBE(ItemPurchased)

private:
    void Created() override;
};

}  // namespace reef
