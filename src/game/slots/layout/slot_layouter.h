#pragma once

#include "engine/widgets/rect_offset.h"
#include "game/slots/symbols/symbol_map.h"

namespace reef {

class CustomSlot;

/// Sizes a machine's screen from the size of a symbol, and builds its rows, reels and holders from the skin.
struct SlotLayouter {
    Ref<CustomSlot> slot;
    Vector2 sizeSymbol{150, 150};
    Vector2 spacingSymbol;
    RectOffset paddingMainScreen;
    bool linkLineManagerTransformToMainScreen = true;
    /// What the reels hold when they are first built. Without any, strips are drawn from the symbols' weights.
    std::vector<Strip> strips;

    Vector2 cellSize() const { return sizeSymbol + spacingSymbol; }

    /// Hides the rows outside the visible band, unless the machine is set to keep them.
    void SetActiveLayout() const;
    /// Gives a machine that has no reels yet its first ones.
    void Build() const;
    /// Takes up a new size or, with `rebuild`, a new shape; the strips stay as they are.
    void Refresh(bool rebuild) const;

    DESCRIBE(SlotLayouter,
             FIELDS(slot, sizeSymbol, spacingSymbol, paddingMainScreen, linkLineManagerTransformToMainScreen, strips),
             AT_LEAST(sizeSymbol, 0), AT_LEAST(spacingSymbol, 0))

private:
    bool CanFillColumns() const;
    void SizeGrids() const;
    void SizeScreen() const;
    void CreateRowsAndReels(const SymbolMap& map) const;
};

}  // namespace reef
