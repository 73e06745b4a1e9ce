#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace reef {

class Button;
class GridLayoutGroup;
class Image;
class Quenry;
class QuenryShopItem;
class Sprite;
class Text;
struct QuenryAssets;

/// A window with a mascot, in which the machine's balance buys items.
class QuenryShop : public Component {
public:
    struct PelluTalk {
        std::string welcome_EN;
        std::string welcome_JP;
        std::string bought_EN;
        std::string bought_JP;

        DESCRIBE(PelluTalk, FIELDS(welcome_EN, welcome_JP, bought_EN, bought_JP))
    };

    struct ShopItemData {
        std::string id;
        std::string name_EN;
        std::string name_JP;
        std::string hint_EN;
        std::string hint_JP;
        /// Below 0 for a cheat, which gives balance.
        int cost = 0;
        AssetRef<Sprite> sprite;
        /// The row that shows it.
        Ref<QuenryShopItem> actor;

        DESCRIBE(ShopItemData, FIELDS(id, name_EN, name_JP, hint_EN, hint_JP, cost, sprite), STATE(actor))
    };

    Ref<Quenry> quenry;
    Ref<GridLayoutGroup> layoutItems;
    Ref<Transform> window;
    Ref<Image> background;
    Ref<Transform> mascot;
    Ref<QuenryShopItem> itemMold;
    /// Cheats are offered only below it.
    int minCheatBalance = 0;
    PelluTalk talks;
    std::vector<ShopItemData> items;

    int balance() const;

    void Activate();
    /// Ignored while the backdrop is fading.
    void Deactivate();
    void Refresh();
    void Buy(const ShopItemData& item);
    void Talk(const std::string& en, const std::string& jp, float delay);

    DESCRIBE(QuenryShop,
             FIELDS(quenry, layoutItems, window, background, mascot, itemMold, minCheatBalance, talks, items),
             PROPERTIES(balance), OPERATIONS(Activate, Deactivate))

private:
    const QuenryAssets& assets() const;
    void CreateRows();
    void Land();

    Tween backdropFade;
};

/// The row of one item in the shop.
class QuenryShopItem : public Component {
public:
    Ref<Text> textName;
    Ref<Text> textHint;
    Ref<Text> textCost;
    Ref<Image> icon;
    Ref<Button> button;
    Ref<Image> bg;
    /// Of the cost, when it can and cannot be paid.
    Color colorValid = Color::white;
    Color colorInvalid = Color::red;

    void ApplyData(QuenryShop::ShopItemData& item, QuenryShop& shop);
    void Refresh(bool canAfford);

    DESCRIBE(QuenryShopItem, FIELDS(textName, textHint, textCost, icon, button, bg, colorValid, colorInvalid))

private:
    QuenryShop::ShopItemData data;
};

}  // namespace reef
