#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace reef {

class Animator;
class CustomSlot;
class Image;
class Reel;
class Symbol;

/// One cell of a reel's column, which shows whichever symbol of the strip is passing through it.
class SymbolHolder : public Component {
public:
    /// Takes back any rotation when it is laid out.
    bool faceFront = false;
    Ref<Image> image;
    Ref<Image> backgroundImage;
    Ref<Animator> animator;
    Ref<Reel> reel;
    int symbolIndex = 0;
    /// The holder that draws its symbol: itself, but for the upper cells of a multi-row symbol.
    Ref<SymbolHolder> link;

    CustomSlot& slot() const;
    Ref<Symbol> symbol() const;
    float y() const;
    void SetY(float y);

    void OnRefreshLayout(Reel& owner, int row);
    /// Takes the reel's next symbol.
    void SetNextItem();
    void RefreshImage();
    /// Draws its symbol over that many rows, from its own upward.
    void ShowOver(int rows);
    /// Leaves the drawing to the holder below.
    void LinkTo(const SymbolHolder& below);
    /// Fades a border in and out again.
    virtual Tween HighlightBorder(float duration);

    DESCRIBE(SymbolHolder, FIELDS(faceFront, image, backgroundImage, animator, reel, symbolIndex, link),
             PROPERTIES(symbol, y))
};

}  // namespace reef
