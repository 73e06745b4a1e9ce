#pragma once

#include <vector>

#include "engine/scene/describe.h"

namespace reef {

class Symbol;

/// The symbols of one reel in their order, which runs upward on the screen.
using Strip = std::vector<Ref<Symbol>>;

/// The strips of all reels.
struct SymbolMap {
    std::vector<Strip> symbols;
};

/// Replaces one symbol with another on every strip.
struct SymbolSwapper {
    Ref<Symbol> from;
    Ref<Symbol> to;

    DESCRIBE(SymbolSwapper, FIELDS(from, to))
};

/// What `symbol` becomes; each pair sees the result of the one before.
Ref<Symbol> Swapped(Ref<Symbol> symbol, const std::vector<SymbolSwapper>& swaps);

}  // namespace reef
