#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace reef {

/// A carousel of its children: it shows a few at a time, in the places where the first of them began.
class ShopItemManager : public Component {
public:
    std::vector<Ref<GameObject>> items;
    std::vector<Vector3> positions;
    int maxVisibleItems = 5;
    /// Of the first visible item.
    int currentIndex = 0;

    void OnLeft();
    void OnRight();

    DESCRIBE(ShopItemManager, FIELDS(items, positions, maxVisibleItems, currentIndex), AT_LEAST(maxVisibleItems, 0),
             AT_LEAST(currentIndex, 0), OPERATIONS(OnLeft, OnRight))

private:
    void Started() override;

    void Replace(int hidden, int shown);
};

}  // namespace reef
