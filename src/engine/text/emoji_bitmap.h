#pragma once

#include <cstdint>

#include "engine/text/glyph.h"

namespace reef {

/// A picture as the emoji font holds it, at its one size: BGRA with alpha multiplied in.
struct EmojiStrike {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
};

GlyphBitmap ScaleEmoji(const EmojiStrike& strike, float scale);

/// Pads a picture to a square for use as a sprite. Clear pixels take the colour of their neighbours, so that
/// stretching the sprite draws no fringe around it.
GlyphBitmap CenterOnSquare(const GlyphBitmap& picture);

}  // namespace reef
