#pragma once

#include <string>

#include "engine/scene/component.h"

namespace reef {

class Button;
class Image;
class Sprite;
class Text;

// What a shop's screen is made of. These hold settings and references, and do nothing themselves.

/// One thing on offer, and where it is shown.
class ShopItem : public Component {
public:
    AssetRef<Sprite> itemImage;
    std::string itemName;
    std::string itemDesc;
    std::string itemPrice;
    Ref<Text> nameText;
    Ref<Text> priceText;
    Ref<Text> descTesxt;
    Ref<Image> img;

    DESCRIBE(ShopItem, FIELDS(itemImage, itemName, itemDesc, itemPrice, nameText, priceText, descTesxt, img))
};

/// How far an order has come.
class ShopActions : public Component {
public:
    enum class CurrentStatus { NO_ITEM_SELECTED, STARTING_ORDER, READY, WAITING, COMPLETE };

    static inline Ref<ShopActions> inst;

    Ref<GameObject> LoadWindow;
    std::string itemName;
    CurrentStatus currentStatus = CurrentStatus::NO_ITEM_SELECTED;

    DESCRIBE(ShopActions, FIELDS(LoadWindow, itemName, currentStatus))
};

/// How a shop takes payment.
class ShopSettings : public Component {
public:
    enum class PayPalMode { SANDBOX, LIVE };

    static inline Ref<ShopSettings> inst;

    std::string currencyCode;
    PayPalMode payPalMode = PayPalMode::SANDBOX;

    DESCRIBE(ShopSettings, FIELDS(currencyCode, payPalMode))
};

/// The window in which a shop reports.
class InfoWindow : public Component {
public:
    enum class InfoType { UNSPECIFIED, SHOP_LOADING, SHOP_LOADING_ERROR, ORDER_ERROR, ORDER_SUCCESS };

    static inline Ref<InfoWindow> inst;

    Ref<GameObject> window;
    Ref<Text> title;
    Ref<Text> msg;
    Ref<Button> confirmButton;
    Ref<GameObject> loader;
    Ref<GameObject> info;
    InfoType infoType = InfoType::UNSPECIFIED;

    DESCRIBE(InfoWindow, FIELDS(window, title, msg, confirmButton, loader, info, infoType))
};

}  // namespace reef
