#pragma once

#include "engine/scene/component.h"
#include "game/core/inventory/inventory_entry.h"

namespace reef {

class PlayerManager;
class PlayerStore;
class Text;

/// The player's item stacks. They travel as JSON text inside the character record.
class PlayerInventory : public Component {
public:
    Color lockedColor{0.5f, 0, 0, 0.5f};
    Color unlockedColor{0.078f, 0.38f, 0.46f, 1};
    Color equippedColor{1, 0.5f, 1, 1};
    std::vector<AssetRef<InventoryItemData>> weaponAmmoItems;
    std::vector<InventoryEntry> playerInventoryItems;
    bool isInventoryAccessable = false;
    std::string SerializedInventory;
    Ref<PlayerStore> playerStore;

    // An entry is good until the next is added; null when there is none.
    InventoryEntry* GetInventoryEntry(std::string_view itemName);
    InventoryEntry* GetInventoryEntry(const AssetRef<InventoryItemData>& item);
    /// A quantity of 0 or less stands for one stack.
    InventoryEntry* AddItemToInventory(const AssetRef<InventoryItemData>& item, int quantity);
    AssetRef<InventoryItemData> GetInventoryItemData(std::string_view itemName) const;

    std::string SerializeInventory() const;
    /// Returns whether the inventory now reads exactly as the character's text does.
    bool LoadPlayerInventory();
    void SavePlayerInventory();

    static std::string SerializeInventoryList(const std::vector<AssetRef<InventoryItemData>>& items);
    static void UpdateStatusLabel(Text& label, std::string value);
    static bool NeedsLegacyCleanup();

    DESCRIBE(PlayerInventory,
             FIELDS(lockedColor, unlockedColor, equippedColor, weaponAmmoItems, playerInventoryItems,
                    isInventoryAccessable, SerializedInventory, playerStore),
             OPERATIONS(AddItemToInventory, LoadPlayerInventory, SavePlayerInventory))

private:
    void Created() override;

    template <class Match>
    AssetRef<InventoryItemData> FindInStore(Match matches) const;
    void Restore(const InventoryEntry& stored);

    Ref<PlayerManager> playerManager;
};

}  // namespace reef
