/*
 * Moves a window of maxVisibleItems over the children, one item at a time. Started records each
 * child with its place and hides those past the first window; after that a step swaps one item out
 * and one in.
 */
#include "game/ui/shop/shop_item_manager.h"

namespace reef {

REGISTER(ShopItemManager)

void ShopItemManager::Started() {
    for (Transform* child : transform().children()) {
        items.emplace_back(child->gameObject());
        positions.push_back(child->position());
    }
    for (int index = maxVisibleItems; index < std::ssize(items); ++index) items.at(index)->SetActive(false);
}

void ShopItemManager::OnLeft() {
    if (currentIndex == 0) return;
    --currentIndex;
    // With five visible and the index going from 2 to 1, item 6 is hidden and item 1 shown.
    Replace(currentIndex + maxVisibleItems, currentIndex);
}

void ShopItemManager::OnRight() {
    if (currentIndex + maxVisibleItems >= std::ssize(items)) return;
    Replace(currentIndex, currentIndex + maxVisibleItems);
    ++currentIndex;
}

void ShopItemManager::Replace(int hidden, int shown) {
    items.at(hidden)->SetActive(false);
    items.at(shown)->SetActive(true);
    // Counts active items only: the first of them takes the first place, and so on.
    std::size_t place = 0;
    for (const Ref<GameObject>& item : items) {
        if (item->activeSelf()) item->transform().SetPosition(positions.at(place++));
    }
}

}  // namespace reef
