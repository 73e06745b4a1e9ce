#pragma once

// How a tool that edits scenes may show a field. None has any effect on the game.

namespace reef {

/// Typed numbers in place of a slider.
struct UseTextfieldsAttribute {
    bool useTextField = false;
};

/// The limits of a `RangedFloat`.
struct MinMaxFloatRangeAttribute {
    float min = 0;
    float max = 0;
};

/// The limits of a `RangedInt`.
struct MinMaxIntRangeAttribute {
    int min = 0;
    int max = 0;
};

/// The limits of any range.
struct MinMaxRangeAttribute {
    float Min = 0;
    float Max = 0;
};

}  // namespace reef
