#pragma once

#include "engine/scene/describe.h"

namespace reef {

/// The shape of a machine, and how much it does by itself.
struct SlotConfig {
    enum class HolderSortMode { DoNotSort, AppearAsLastSibling, AppearAsFirstSibling };

    struct ReelConfig {
        int symbolsPerReel = 20;
        /// The number of reels.
        int reelLength = 5;
        /// The strip index of the bottom holder to begin with; negative for a random one.
        int initialReelPosition = 0;
        bool invertSymbolDirection = false;
        /// Without it, timing alone decides where the reels stop.
        bool randomizeIndexWhenSpinning = false;
        HolderSortMode sortSymbolTransform = HolderSortMode::DoNotSort;

        DESCRIBE(ReelConfig, FIELDS(symbolsPerReel, reelLength, initialReelPosition, invertSymbolDirection,
                                    randomizeIndexWhenSpinning, sortSymbolTransform))
    };

    struct AdvancedConfig {
        bool disableHiddenRows = true;
        bool skipStartupValidation = false;
        /// Pays each chain once, and only in its longest form, as a ways game does.
        bool alternativeLineCheck = false;

        DESCRIBE(AdvancedConfig, FIELDS(disableHiddenRows, skipStartupValidation, alternativeLineCheck))
    };

    /// The most reels, rows or hidden rows that a machine may have, and the longest strip.
    static constexpr int kMostCells = 32;
    static constexpr int kLongestStrip = 1000;

    bool autoActivate = true;
    bool autoStartRound = true;
    bool firstLineAlwaysActive = true;
    /// The visible ones.
    int rows = 3;
    int hiddenTopRows = 2;
    int hiddenBottomRows = 1;
    ReelConfig reel;
    AdvancedConfig advanced;

    int totalRows() const { return hiddenTopRows + rows + hiddenBottomRows; }
    /// Whether that row, counted from the topmost hidden one, is visible.
    bool isRowValid(int index) const { return index >= hiddenTopRows && index < hiddenTopRows + rows; }

    DESCRIBE(SlotConfig, FIELDS(autoActivate, autoStartRound, firstLineAlwaysActive, rows, hiddenTopRows,
                                hiddenBottomRows, reel, advanced))
};

}  // namespace reef
