#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/text/text_layout.h"

namespace reef {

/// A glyph ready to draw: a rectangle in the coordinates of its `TextLayout`, and the part of the atlas that fills it.
struct GlyphQuad {
    Vector2 min;    ///< Lower left.
    Vector2 max;    ///< Upper right.
    Vector2 uvMin;  ///< At `min`; v is 0 at the first row of the atlas.
    Vector2 uvMax;  ///< At `max`.
    /// Set by a colour tag, and white for an emoji. It replaces the colour of the text, whose alpha still applies.
    std::optional<Color> color;
};

/// The pictures of the glyphs in use, rasterised at the size at which they are shown and packed into one square
/// RGBA image (alpha not multiplied in). Reached by `Service<GlyphAtlas>()`. Only the texture that mirrors it keeps
/// the image: the atlas hands on each glyph as it is stored, and otherwise keeps only where each one lies.
///
/// When it is full it starts afresh, and `generation()` changes: quads made before that are void. A painter that sees
/// it change in the middle of a frame builds the frame's text once more. It starts at the same size, which drops the
/// glyphs of texts that are gone; only when it is full again soon after, so that the texts on show fill it, does it
/// grow, up to a limit.
class GlyphAtlas {
public:
    /// A glyph's picture, to go into the image at (x, y) from its first row.
    struct Placed {
        int x = 0, y = 0, width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };

    /// Adds the quads of a text that is shown at `pixelsPerUnit`. They fall on whole pixels, and so are sharpest,
    /// when the corner of the text's box does.
    void AppendQuads(const TextLayout& layout, float pixelsPerUnit, std::vector<GlyphQuad>& quads);

    int side() const { return side_; }  ///< 0 until the first glyph.
    std::uint32_t generation() const { return generation_; }

    /// The glyphs stored since the last call or since it started afresh, whichever was later, for the one texture
    /// that mirrors the atlas. The rest of the image is clear: white, with an alpha of 0.
    std::vector<Placed> TakeNewGlyphs() { return std::exchange(newGlyphs, {}); }

private:
    struct Entry {
        int x = 0, y = 0, width = 0, height = 0, left = 0, top = 0;
    };
    /// A strip of glyphs of about one height, filled from the left.
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    void AppendQuad(const PlacedGlyph& glyph, float fontSize, float pixelsPerUnit, std::vector<GlyphQuad>& quads);
    Entry Find(GlyphId glyph, int pixelSize, int phase);
    Entry Store(GlyphBitmap bitmap);
    Shelf* ShelfWithRoom(int width, int height);
    void StartAfresh();

    int side_ = 0;
    std::uint32_t generation_ = 0;
    /// Of the clock's real time.
    double startedAt = 0;
    std::vector<Placed> newGlyphs;
    std::vector<Shelf> shelves;
    std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace reef
