#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/glyph.h"

namespace reef {

/// A glyph as the shaper gives it. Lengths are fractions of the font size.
struct ShapedGlyph {
    GlyphId id;
    std::uint32_t character = 0;  ///< Index of the first character that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// The font files, each opened when it is first needed. Reached by `Service<Fonts>()`.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// A single emoji in colour at its font's own size, centred on a square; without pixels when there is none such.
    GlyphBitmap EmojiBitmap(std::string_view emoji);

    /// `preferred` when it has the character, else a face that does. `asPicture` asks for the emoji form.
    Face FaceFor(char32_t code, Face preferred, bool asPicture);

    /// Shapes one paragraph, given a face for each character. The glyphs come in their order on screen.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, const std::vector<Face>& faces);

    /// `shift` moves the shape to the right by a fraction of a pixel.
    GlyphBitmap Rasterize(GlyphId glyph, int pixelSize, float shift);

private:
    class Files;
    std::unique_ptr<Files> files;
};

}  // namespace reef
