#pragma once

#include "engine/scene/component.h"

namespace reef {

class CustomSlot;
class Image;
class Line;
class PayTableItem;
class Reel;
class Row;
class SGLineRenderer;
class Symbol;
class SymbolHolder;

/// The templates from which a machine is built. Its own object is hidden, so they may be its children.
class SkinManager : public Component {
public:
    Ref<CustomSlot> slot;
    /// Fills the empty cells of a strip.
    Ref<Symbol> defaultSymbol;
    Ref<Line> line;
    Ref<SymbolHolder> symbolHolder;
    Ref<Row> row;
    Ref<Reel> reel;
    Ref<SGLineRenderer> lineTrail;
    Ref<Image> symbolBorder;
    Ref<PayTableItem> paytableItem;

    DESCRIBE(SkinManager,
             FIELDS(slot, defaultSymbol, line, symbolHolder, row, reel, lineTrail, symbolBorder, paytableItem))

private:
    void Created() override { gameObject().SetActive(false); }
};

}  // namespace reef
