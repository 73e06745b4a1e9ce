/*
 * Holds the references, texts and colours of item and equipment buttons as plain data, with
 * defaults for a few of them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/core/inventory/inventory_entry.h"

namespace reef {

// The names are enough for the Refs declared here, which keeps the widget headers out of this one.
class Button;
class Image;
class LayoutElement;
class Outline;
class Text;

/// The parts of an item's button in the inventory or the store.
class InventoryItemButton : public Component {
public:
    AssetRef<InventoryItemData> itemData;
    InventoryEntry playerItem;

    Ref<Button> button;
    Ref<LayoutElement> layoutElement;
    Ref<Text> nameText;
    Ref<Text> stackText;
    Ref<Text> quantityText;
    Ref<Image> backgroundImage;
    Ref<Image> itemImage;
    Ref<Image> lockedImage;
    float itemScale = 0.8f;
    bool hideWeaponOnUnlock = false;
    // Begins with two empty slots, so whoever reads them must expect null.
    std::vector<Ref<Image>> weaponIcons{nullptr, nullptr};

    Ref<GameObject> pricePanel;
    Ref<Text> priceText;
    Ref<GameObject> statusPanel;
    Ref<Text> statusText;

    std::string localizedName;
    std::string description;
    std::string purchaseText;
    std::string unlockedText;
    std::string equippedText;

    // The colours that it began with.
    std::vector<Ref<Outline>> titleOutlines;
    std::vector<Color> firstOutlineColors;
    Color firstTitleColor;
    Color firstImageColor;

    // The description and the members that hold the first colours are not in FIELDS. A new member
    // has to be added to the list by hand to be described, and itemScale has 0 as its lower bound.
    DESCRIBE(InventoryItemButton,
             FIELDS(itemData, playerItem, button, layoutElement, nameText, stackText, quantityText, backgroundImage,
                    itemImage, lockedImage, itemScale, hideWeaponOnUnlock, weaponIcons, pricePanel, priceText,
                    statusPanel, statusText, localizedName, purchaseText, unlockedText, equippedText, titleOutlines),
             AT_LEAST(itemScale, 0))
};

/// The colours of an equipment button.
class HealthButton : public Component {
public:
    Color UnequippedColor{0, 0, 0, 0.5f};
    Color EquippedColor{1, 0, 1, 0};

    DESCRIBE(HealthButton, FIELDS(UnequippedColor, EquippedColor))
};

}  // namespace reef
