#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/slots/symbols/symbol_map.h"

namespace reef {

class CustomSlot;
class SymbolHolder;

/// A strip of symbols that passes endlessly through a short column of holders: the one that leaves at the bottom
/// comes back at the top with the next symbol. Distances are in layout units.
class Reel : public Component {
public:
    /// A forced stop: what must come to rest in which visible row.
    struct Manipulation {
        int rowOffset = 0;
        /// On the strip; used when there is no `symbol`.
        int index = 0;
        Ref<Symbol> symbol;
    };

    int index = 0;
    Ref<CustomSlot> slot;
    Strip symbols;
    /// From the top.
    std::vector<Ref<SymbolHolder>> holders;

    /// The strip index that was given out last.
    int lastSymbol = -1;
    std::optional<Manipulation> manipulation;
    /// Until it is at rest.
    bool isSpinning = false;
    /// Until it begins to stop.
    bool spinHolders = false;
    bool isSearchingForSymbol = false;
    /// How far the strip has moved down in this spin.
    float y = 0;
    /// How far it had when a holder last went to the top.
    float nextY = 0;
    float speed = 0;

    float spacing() const;
    float maxY() const { return -spacing() * static_cast<float>(holders.size()); }
    int nextSymbol() const;

    /// Gives it an empty strip and new holders.
    void OnRefreshLayout(CustomSlot& machine, int reelIndex);
    void Validate(CustomSlot& machine);
    /// Gives every multi-row symbol the cells that it covers, or replaces it where it has no room.
    void ValidateMultiRow();

    void Spin();
    /// With a manipulation it first spins on until that is in place: for ever, if it is not on the strip.
    void Stop();
    void StopAt(Ref<Symbol> desiredSymbol, int rowOffset);
    void StopAt(int desiredSymbolIndex, int rowOffset);
    void SetManipulation(Ref<Symbol> desiredSymbol, int desiredIndex, int rowOffset);
    void ClearManipulation() { manipulation.reset(); }
    /// The cells that a stop moves on by.
    int GetStopDistance() const;

    /// Puts a holder that an effect has lifted out back in its place.
    void TakeBack(SymbolHolder& holder);
    void RefreshHolderPositions();
    void RefreshHolders();
    void RefreshRows();

    int GetNormalizedIndex(int stripIndex) const;
    void SwapSymbolAt(int stripIndex, Ref<Symbol> symbol);
    /// -1 when no row is visible.
    int GetTopSymbolIndex() const;
    int GetVisibleSymbolIndexAt(int indexOfRow) const { return GetTopSymbolIndex() - indexOfRow; }

    DESCRIBE(Reel, FIELDS(index, slot, symbols, holders),
             STATE(lastSymbol, isSpinning, spinHolders, isSearchingForSymbol, y, nextY, speed), OPERATIONS(Spin, Stop))

private:
    void Update() override;

    int stripLength() const { return static_cast<int>(symbols.size()); }
    void FillColumn();
    void RefreshMultiRowImage(int position);
    void AdvanceReel();
    void StopIfFound();
    void BeginStop(bool smoothenDistance);
    void OnAllHoldersStopped();

    Tween tweenAccel;
    /// The cells that the running stop has still to move. Counted, so that neither an overshoot nor rounding can
    /// bring another symbol to rest.
    int cellsToStop = 0;
};

}  // namespace reef
