/*
 * Shows one strip symbol in a cell of a reel. SetNextItem advances the reel's shared `lastSymbol`
 * and then redraws, so the order in which holders call it decides what each shows. For symbols of
 * several rows, the lowest holder draws the whole image through ShowOver, and those above hide
 * theirs and point to it through LinkTo.
 */
#include "game/slots/reels/symbol_holder.h"

#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "game/slots/effects/flash.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/machine/util.h"
#include "game/slots/reels/reel.h"
#include "game/slots/symbols/symbol.h"

namespace reef {

REGISTER(SymbolHolder)

CustomSlot& SymbolHolder::slot() const { return *reel->slot; }

// Read from the strip on each call, so a swapped symbol counts at once; an index outside the strip
// throws.
Ref<Symbol> SymbolHolder::symbol() const { return reel->symbols.at(symbolIndex); }

float SymbolHolder::y() const { return RectTransform::Of(*this).anchoredPosition().y; }

void SymbolHolder::SetY(float y) { RectTransform::Of(*this).SetAnchoredPosition({0, y}); }

void SymbolHolder::OnRefreshLayout(Reel& owner, int row) {
    reel = owner;
    // Indexes grow upward from the bottom: in five rows, row 0 gets 4 and row 4 gets 0.
    symbolIndex = slot().config.totalRows() - 1 - row;
    RectTransform::Of(*this).anchor = {};
    ShowOver(1);
    SetY(-owner.spacing() * static_cast<float>(row));
    if (faceFront) transform().SetLocalRotation({});
    if (!animator) animator = GetComponent<Animator>();
    if (!animator) animator = gameObject().AddComponent<Animator>();
}

void SymbolHolder::SetNextItem() {
    // Both indexes change before the redraw, which looks the symbol up by `symbolIndex`.
    symbolIndex = reel->lastSymbol = reel->nextSymbol();
    RefreshImage();
    switch (slot().config.reel.sortSymbolTransform) {
        case SlotConfig::HolderSortMode::AppearAsFirstSibling: transform().SetAsFirstSibling(); break;
        case SlotConfig::HolderSortMode::AppearAsLastSibling: transform().SetAsLastSibling(); break;
        case SlotConfig::HolderSortMode::DoNotSort: break;
    }
    slot().callbacks.onNewSymbolAppear.Invoke();
}

void SymbolHolder::RefreshImage() {
    const Ref<Symbol> shown = symbol();
    // An empty strip cell, as after a new layout, leaves the images as they are.
    if (!shown) return;
    image->sprite = shown->sprite;
    if (backgroundImage) {
        backgroundImage->sprite = shown->backgroundSprite;
        // An image without a sprite would be a plain rectangle.
        backgroundImage->SetEnabled(static_cast<bool>(shown->backgroundSprite));
    }
    // A symbol without an animator clears the controller, or the previous symbol's animation would
    // stay on this holder.
    if (animator) animator->controller = shown->animator ? shown->animator->controller : nullptr;
}

void SymbolHolder::ShowOver(int rows) {
    const SlotLayouter& layout = slot().layout;
    const auto span = static_cast<float>(rows);
    RectTransform& rect = RectTransform::Of(*this);
    rect.size = {layout.sizeSymbol.x, rows > 1 ? layout.cellSize().y * span : layout.sizeSymbol.y};
    // Keeps the pivot at the middle of the holder's own cell, so the image grows upward only:
    // three cells of 100 give a height of 300 and a pivot at one sixth, 50 above the lower edge.
    rect.pivot = Vector2(0.5f, 0.5f / span);
    image->preserveAspect = false;
    image->SetEnabled(true);
    link = this;
}

void SymbolHolder::LinkTo(const SymbolHolder& below) {
    image->SetEnabled(false);
    // Copies the link instead of pointing at the neighbour, so each covered cell leads straight to
    // the drawing holder.
    link = below.link;
}

Tween SymbolHolder::HighlightBorder(float duration) {
    const Ref<Image> original = slot().skin->symbolBorder;
    // Without a border the caller still gets a tween to wait for, at the requested length.
    if (!original) return Util::Tween(*this, duration);
    Image& border = Util::InstantiateAt(original, image->transform());
    // The copy starts out clear, and its own colour is handed over as the colour of the flash.
    return FlashAndDestroy(border, std::exchange(border.color, Color::clear), duration, Ease::OutCubic);
}

}  // namespace reef
