#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/text/glyph.h"
#include "engine/text/text_style.h"

namespace reef {

struct PlacedGlyph {
    GlyphId id;
    Vector2 position;            ///< The pen, on the baseline.
    std::optional<Color> color;  ///< From a colour tag.
};

/// A place between two characters.
struct Caret {
    std::size_t offset = 0;  ///< In bytes of the source text.
    Vector2 bottom;
    float height = 0;
};

/// A text set in a box, at no particular resolution. Positions are in layout units from the lower left corner
/// of the box, y upward. Keep it for as long as the text, the style and the box stay the same.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Caret> carets;  ///< In the order of the text; an empty text has one.
    float fontSize = 0;         ///< What best fit chose, or the style's size.
    int lineCount = 0;
    Vector2 size;  ///< Of the lines together.

    /// The caret at a byte offset, or the last one before it.
    Caret CaretAt(std::size_t offset) const;
    /// The byte offset of the caret nearest to a point.
    std::size_t OffsetAt(Vector2 point) const;
};

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vector2 box);

/// The room that a text wants at `style.size`: wrapped at `width` when one is given and the style wraps.
Vector2 MeasureText(std::string_view text, const TextStyle& style, std::optional<float> width = std::nullopt);

}  // namespace reef
