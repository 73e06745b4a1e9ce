/*
 * Keeps the player's stacks and moves them to and from the character's JSON text. Loading parses
 * the text, matches each stored entry to an item of the store and sets its quantity through the
 * same method that adds items in play. A stored entry without a match in the store is passed over,
 * so `playerStore` has to be set before a load can restore anything. The first instance puts
 * itself into the player manager's `inventory`; one that finds the place taken destroys its own
 * object.
 */
#include "game/core/inventory/player_inventory.h"

#include <algorithm>

#include "engine/services/record_json.h"
#include "engine/widgets/text.h"
#include "game/actors/core/tarvo_actor.h"
#include "game/core/inventory/player_store.h"
#include "game/core/player_data/player_info.h"
#include "game/core/player_data/player_manager.h"
#include "game/online/client/user.h"
#include "game/online/client/valtor_manager.h"

namespace reef {

REGISTER(PlayerInventory)

void PlayerInventory::Created() {
    playerManager = FindComponent<PlayerManager>();
    if (!playerManager) return Log::Error("Could not find PlayerManager!");
    if (playerManager->inventory) return Destroy(gameObject());
    playerManager->inventory = this;
}

InventoryEntry* PlayerInventory::GetInventoryEntry(std::string_view itemName) {
    // Compares the whole entry name, id included: "Medkit [42]" finds the stack, "Medkit" does
    // not.
    const auto entry = std::ranges::find(playerInventoryItems, itemName, &InventoryEntry::name);
    return itemName.empty() || entry == playerInventoryItems.end() ? nullptr : &*entry;
}

InventoryEntry* PlayerInventory::GetInventoryEntry(const AssetRef<InventoryItemData>& item) {
    for (InventoryEntry& entry : playerInventoryItems) {
        // Matches by the item's name, not by reference or instance id, so two items of one name
        // share a stack.
        if (item && entry.itemData && entry.itemData->name == item->name) return &entry;
    }
    return nullptr;
}

InventoryEntry* PlayerInventory::AddItemToInventory(const AssetRef<InventoryItemData>& item, int quantity) {
    if (!item) {
        Log::Error("Null itemData passed to method!");
        return nullptr;
    }
    InventoryEntry* entry = GetInventoryEntry(item);
    // Starts at 0 because the next line adds the amount to new and held stacks alike.
    if (!entry) entry = &playerInventoryItems.emplace_back(InventoryEntry::Of(item, 0));
    entry->quantity = SaturatingAdd(entry->quantity, quantity > 0 ? quantity : item->stackSize);
    return entry;
}

template <class Match>
AssetRef<InventoryItemData> PlayerInventory::FindInStore(Match matches) const {
    if (!playerStore) return nullptr;
    for (const AssetRef<InventoryItemData>& item : playerStore->storeInventoryItems) {
        if (item && matches(*item)) return item;
    }
    return nullptr;
}

AssetRef<InventoryItemData> PlayerInventory::GetInventoryItemData(std::string_view itemName) const {
    return FindInStore([itemName](const InventoryItemData& item) { return item.name == itemName; });
}

std::string PlayerInventory::SerializeInventory() const { return ToJson(*this).Dump(); }

bool PlayerInventory::LoadPlayerInventory() {
    if (!playerManager->actor || !playerManager->actor->character) return false;
    std::string& text = playerManager->actor->character->serializedInventory;
    // A character without a stored inventory takes over what is held now, which counts as loaded.
    if (text.empty() || text == "{}") {
        text = SerializeInventory();
        return true;
    }

    const Json stored = Json::Parse(text);
    // Read into a list of its own first, so that a text that cannot be read leaves the held stacks
    // untouched.
    std::vector<InventoryEntry> entries;
    if (!stored.isObject() ||
        (stored.Has("playerInventoryItems") && !ReadJson(stored["playerInventoryItems"], entries))) {
        Log::Warning("The stored inventory cannot be read");
        return false;
    }
    for (const InventoryEntry& entry : entries) Restore(entry);
    // Entry names contain instance ids, so this can be false although every quantity was restored.
    return SerializeInventory() == text;
}

// The inventory outlives the round, and is loaded again in each: the stored quantity replaces the one held.
void PlayerInventory::Restore(const InventoryEntry& stored) {
    AssetRef<InventoryItemData> item = FindInStore([&](const InventoryItemData& candidate) {
        return !stored.machineName.empty() && candidate.machineName == stored.machineName;
    });
    // The machine name decides first. The display name is the fallback, without its id, which
    // would not match in another run.
    if (!item) item = GetInventoryItemData(stored.itemName());
    if (!item) return;
    // Emptied first because adding sums up: with 5 held and 3 stored, the stack ends at 3 and not
    // at 8.
    if (InventoryEntry* held = GetInventoryEntry(item)) held->quantity = 0;
    AddItemToInventory(item, stored.quantity);
}

void PlayerInventory::SavePlayerInventory() { playerManager->playerInfo->SaveCharacterData(playerManager->actor); }

std::string PlayerInventory::SerializeInventoryList(const std::vector<AssetRef<InventoryItemData>>& items) {
    return ToJson(items).Dump();
}

void PlayerInventory::UpdateStatusLabel(Text& label, std::string value) { label.text = std::move(value); }

bool PlayerInventory::NeedsLegacyCleanup() { return ValtorManager::localUser()->customData.Has("BetPerLine"); }

}  // namespace reef
