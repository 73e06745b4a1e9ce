#pragma once

#include <vector>

namespace reef {

class Symbol;

/// The symbols in a machine's visible rows, whether its reels have come to rest on them or the simulator has drawn
/// them. It is all that evaluation sees, so both are paid by one rule.
class SymbolWindow {
public:
    /// `topRow` is what the lines' paths call the first visible row.
    SymbolWindow(int reelCount, int rowCount, int topRow)
        : reelCount_(reelCount), topRow_(topRow), endRow_(topRow + rowCount), cells(reelCount * rowCount) {}

    int reelCount() const { return reelCount_; }
    int topRow() const { return topRow_; }
    /// One past the last visible row.
    int endRow() const { return endRow_; }
    bool Shows(int row) const { return row >= topRow_ && row < endRow_; }

    Symbol& at(int reel, int row) const { return *cells[IndexOf(reel, row)]; }
    void Set(int reel, int row, Symbol& symbol) { cells[IndexOf(reel, row)] = &symbol; }
    /// Row by row from the top, left to right.
    const std::vector<Symbol*>& symbols() const { return cells; }

private:
    int IndexOf(int reel, int row) const { return (row - topRow_) * reelCount_ + reel; }

    int reelCount_;
    int topRow_;
    int endRow_;
    std::vector<Symbol*> cells;
};

}  // namespace reef
