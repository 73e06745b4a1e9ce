/*
 * Gathers the symbols below its object, draws among them by weight, and moves strips between the
 * reels and a map. Validate fills symbols and weights, which share their indices, so a new order
 * or a changed frequency calls for SetWeights.
 */
#include "game/slots/symbols/symbol_manager.h"

#include <algorithm>

#include "engine/base/random.h"
#include "game/slots/layout/skin_manager.h"
#include "game/slots/machine/custom_slot.h"
#include "game/slots/reels/reel.h"
#include "game/slots/symbols/symbol.h"

namespace reef {
namespace {

Ref<Symbol> CellOf(const SymbolMap& map, std::size_t reel, std::size_t cell) {
    return reel < map.symbols.size() && cell < map.symbols[reel].size() ? map.symbols[reel][cell] : nullptr;
}

}  // namespace

REGISTER(SymbolManager)

void SymbolManager::Validate(CustomSlot& machine) {
    slot = machine;
    // Created switches this object off, and its children with it, so a search of active objects
    // alone would miss them.
    symbols = GetComponentsInChildren<Symbol>(Inactive::Include);
    for (Ref<Symbol> symbol : symbols) symbol->Validate();
    SetWeights();
}

void SymbolManager::SetWeights() {
    weights.clear();
    float total = 0;
    for (Ref<Symbol> symbol : symbols) weights.push_back(total += symbol->frequency);
}

Ref<Symbol> SymbolManager::GetRandomSymbol(bool excludeMRS) const {
    if (weights.empty()) return slot->skin->defaultSymbol;
    const float draw = Random::Range(0.0f, weights.back());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Frequencies of 50, 30 and 20 give weights of 50, 80 and 100, and a draw of 60 takes the
        // second symbol. The strict comparison passes over a symbol of frequency 0, whose total
        // equals the one before it. When the last symbols are excluded, the loop can end without a
        // choice and the default is used.
        if (weights[i] > draw && !(excludeMRS && symbols[i]->isMRS())) return symbols[i];
    }
    return slot->skin->defaultSymbol;
}

Ref<Symbol> SymbolManager::GetSymbol(std::string_view symbolName) const {
    const auto found = std::ranges::find_if(symbols, [&](Ref<Symbol> symbol) { return symbol->name() == symbolName; });
    return found == symbols.end() ? nullptr : *found;
}

void SymbolManager::OnStartRound() {
    for (Ref<Symbol> symbol : symbols) symbol->ignoreThisRound = false;
}

SymbolMap SymbolManager::GetSymbolMap() const {
    SymbolMap map;
    for (Ref<Reel> reel : slot->reels) map.symbols.push_back(reel->symbols);
    return map;
}

void SymbolManager::ApplySymbolMap(const SymbolMap* map, const std::vector<SymbolSwapper>& swaps) {
    for (std::size_t r = 0; r < slot->reels.size(); ++r) {
        Reel& reel = *slot->reels[r];
        for (std::size_t i = 0; i < reel.symbols.size(); ++i) {
            const Ref<Symbol> symbol = Swapped(map ? CellOf(*map, r, i) : reel.symbols[i], swaps);
            // A cell that the map lacks, or one swapped to nothing, gets the default symbol, so
            // the strip keeps its length.
            reel.symbols[i] = symbol ? symbol : slot->skin->defaultSymbol;
        }
        reel.RefreshHolders();
    }
    for (const SymbolSwapper& swap : swaps) {
        // Marked whether or not a cell took the symbol; OnStartRound lifts the mark.
        if (swap.to) swap.to->ignoreThisRound = true;
    }
}

void SymbolManager::Sort() {
    Validate(*slot);
    if (sortMode == SortMode::ByName) {
        std::ranges::stable_sort(symbols, {}, [](Ref<Symbol> symbol) { return symbol->name(); });
    } else if (sortMode == SortMode::ByPay) {
        std::ranges::stable_sort(symbols, std::greater(), [](Ref<Symbol> symbol) { return symbol->GetMaxPay(); });
    }
    // Moving each to the end in turn leaves the children in sorted order, which is where Validate
    // gathers them from.
    for (Ref<Symbol> symbol : symbols) symbol->transform().SetAsLastSibling();
    // The running totals follow the order of the symbols, so those from Validate no longer fit.
    SetWeights();
}

}  // namespace reef
