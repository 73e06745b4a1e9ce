#pragma once

#include "engine/scene/component.h"
#include "game/slots/symbols/symbol_map.h"

namespace reef {

class CustomSlot;

/// The parent of a machine's symbols, which are never shown themselves. Draws them by weight and rewrites strips.
class SymbolManager : public Component {
public:
    enum class SortMode { None, ByName, ByPay };

    SortMode sortMode = SortMode::None;
    Ref<CustomSlot> slot;

    std::vector<Ref<Symbol>> symbols;
    /// The running total of the symbols' frequencies.
    std::vector<float> weights;

    void Validate(CustomSlot& machine);
    void SetWeights();
    /// A multi-row symbol that is excluded leaves its share to the next symbol.
    Ref<Symbol> GetRandomSymbol(bool excludeMRS) const;
    Ref<Symbol> GetSymbol(std::string_view symbolName) const;
    void OnStartRound();

    SymbolMap GetSymbolMap() const;
    /// Writes `map`, or with none the strips themselves, through `swaps` onto the reels. What is swapped in is
    /// ignored for the rest of the round.
    void ApplySymbolMap(const SymbolMap* map, const std::vector<SymbolSwapper>& swaps = {});
    void Sort();

    DESCRIBE(SymbolManager, FIELDS(sortMode, slot), STATE(symbols, weights), OPERATIONS(Sort))

private:
    void Created() override { gameObject().SetActive(false); }
};

}  // namespace reef
