/*
 * Runs a symbol through the swaps in order: A to B, then B to C, turns A into C.
 */
#include "game/slots/symbols/symbol_map.h"

#include "game/slots/symbols/symbol.h"

namespace reef {

REGISTER(SymbolSwapper)

Ref<Symbol> Swapped(Ref<Symbol> symbol, const std::vector<SymbolSwapper>& swaps) {
    for (const SymbolSwapper& swap : swaps) {
        if (symbol == swap.from) symbol = swap.to;
    }
    return symbol;
}

}  // namespace reef
