/*
 * Runs the shop window: opening drops the window and the mascot in over a darkening backdrop, and
 * buying charges the main machine's balance. The first Refresh creates the rows by copying the
 * mold, and Activate calls it before the window is shown. Each row keeps its own copy of its item,
 * and its button calls Buy, which refreshes all the rows because one purchase can change which
 * other items are affordable. backdropFade doubles as the lock that makes Deactivate wait for an
 * opening or closing to end.
 */
#include "game/slots/sample/quenry_shop.h"

#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout_groups.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "game/core/objects/optional_parts.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/sample/lang.h"
#include "game/slots/sample/quenry.h"
#include "game/slots/sample/quenry_popups.h"

namespace reef {
namespace {

constexpr float kOffScreen = 1200;
constexpr float kBackdropAlpha = 0.5f;
// OutBounce first touches its end at 1 / 2.75 of its duration, about 0.36 s here, so kImpactTime
// has to change along with this.
constexpr float kOpenTime = 1;
/// When the falling window first hits the floor.
constexpr float kImpactTime = 0.35f;
constexpr float kCloseTime = 0.8f;
constexpr float kTalkTime = 4;

// Earlier tweens are killed before the new one starts; otherwise an unfinished move would fight it
// over the height, and killing later would stop the fall itself.
void Drop(Transform& target, float duration) {
    target.SetLocalPosition({0, kOffScreen, 0});
    KillTweens(target);
    TweenLocalMoveY(target, 0, duration).SetEase(Ease::OutBounce);
}

}  // namespace

REGISTER(QuenryShop, QuenryShop::PelluTalk, QuenryShop::ShopItemData, QuenryShopItem)

int QuenryShop::balance() const { return quenry->slot->gameInfo.balance; }

const QuenryAssets& QuenryShop::assets() const { return quenry->assets; }

void QuenryShop::Activate() {
    Refresh();
    gameObject().SetActive(true);
    PlaySound(assets().audioClick);

    backdropFade.Kill();
    background->color = Color::clear;
    backdropFade = TweenField(*background, &Graphic::color, Color::black.WithAlpha(kBackdropAlpha), kOpenTime);
    Drop(*window, kOpenTime);
    Drop(*mascot, 2 * kOpenTime);
    CallAfter(kImpactTime, &QuenryShop::Land);
    Talk(talks.welcome_EN, talks.welcome_JP, kOpenTime);
}

void QuenryShop::Land() {
    PlaySound(assets().audioImpact);
    if (const Ref<Camera> camera = Camera::Main()) TweenShakePosition(camera->transform(), Vector3(6), 1.2f, 12);
}

void QuenryShop::Deactivate() {
    if (backdropFade.isActive()) return;
    PlaySound(assets().audioClick);
    backdropFade = TweenField(*background, &Graphic::color, Color::clear, kCloseTime);
    // The window is hidden only when the fade ends, so the closing animation can be seen.
    backdropFade.OnComplete([shop = Ref(&gameObject())] { shop->SetActive(false); });
    TweenLocalMoveY(*window, -kOffScreen, kCloseTime).SetEase(Ease::InBack);
}

void QuenryShop::Refresh() {
    // An active mold means that the rows do not exist yet; CreateRows hides it, so they are made
    // once.
    if (itemMold->gameObject().activeSelf()) CreateRows();
    for (const ShopItemData& item : items) {
        // With minCheatBalance at 100, a cheat shows at a balance of 99 and is hidden at 100.
        if (item.cost < 0) item.actor->gameObject().SetActive(balance() < minCheatBalance);
        item.actor->Refresh(balance() >= item.cost);
    }
}

void QuenryShop::CreateRows() {
    for (ShopItemData& item : items) Util::InstantiateAt(itemMold, layoutItems->transform()).ApplyData(item, *this);
    itemMold->gameObject().SetActive(false);
}

void QuenryShop::Buy(const ShopItemData& item) {
    if (balance() < item.cost) return PlaySound(assets().audioBeep);
    Talk(talks.bought_EN, talks.bought_JP, 0.1f);
    // A cost of -500 adds 500, which is how a cheat gives balance.
    quenry->slot->gameInfo.AddBalance(-item.cost);
    Refresh();
}

void QuenryShop::Talk(const std::string& en, const std::string& jp, float delay) {
    if (!assets().effectBalloon) return;
    // The strings are captured by value because the callback outlives this call. The language is
    // chosen when the balloon appears, not when the talk is requested.
    CallAfter(delay, [this, en, jp] {
        Util::InstantiateAt(assets().effectBalloon, mascot).SetPos(0, 100).Play(Lang::Get(en, jp), kTalkTime);
    });
}

void QuenryShopItem::ApplyData(QuenryShop::ShopItemData& item, QuenryShop& shop) {
    // The back reference goes into the shop's own item, as Refresh reaches the row through it.
    item.actor = this;
    data = item;
    gameObject().name = item.id;
    button->onClick.AddListener(this, [this, seller = Ref(&shop)] { seller->Buy(data); });
}

void QuenryShopItem::Refresh(bool canAfford) {
    textName->text = Lang::Get(data.name_EN, data.name_JP);
    textHint->text = Lang::Get(data.hint_EN, data.hint_JP);
    textCost->text = std::to_string(data.cost);
    textCost->color = canAfford ? colorValid : colorInvalid;
    icon->sprite = data.sprite;
}

}  // namespace reef
