#pragma once

#include <cstdint>
#include <vector>

namespace reef {

/// The font files.
enum class Face : std::uint8_t { Regular, Bold, Italic, BoldItalic, Black, Japanese, Emoji, OtherScripts };

/// One shape of one font file.
struct GlyphId {
    Face face = Face::Regular;
    std::uint32_t index = 0;
};

/// A picture of a glyph: RGBA bytes with alpha not multiplied in, top row first. Letters are white.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< Pixels from the pen to the left edge.
    int top = 0;   ///< Pixels from the baseline up to the top edge.
    std::vector<std::uint8_t> pixels;
};

}  // namespace reef
