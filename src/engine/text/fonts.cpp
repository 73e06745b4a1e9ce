/*
 * Chooses a font for each character, shapes text into glyph ids and turns those ids into pictures.
 * Shaping and rasterising share one FreeType face per file, and with it the face's current size
 * and its single glyph slot. So each path sets the size of a scalable text face anew before using
 * it, and a picture is copied out of the slot before the next glyph is loaded. Shaped lengths are
 * independent of the size on show; only rasterising takes a pixel size.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include <ft2build.h>
#include <raqm.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/base/log.h"
#include "engine/text/emoji_bitmap.h"
#include "engine/text/utf8.h"

namespace reef {
namespace {

constexpr std::string_view kFontFolder = "/usr/share/fonts/truetype/";
// In the order of `Face`.
constexpr std::array kFontFiles = {
    "lato/Lato-Regular.ttf",    "lato/Lato-Bold.ttf",    "lato/Lato-Italic.ttf",
    "lato/Lato-BoldItalic.ttf", "lato/Lato-Black.ttf",   "droid/DroidSansFallbackFull.ttf",
    "noto/NotoColorEmoji.ttf",  "dejavu/DejaVuSans.ttf",
};

constexpr float kSubpixels = 64;          // FreeType's lengths are 26.6 fixed point.
constexpr int kShapingSize = 256;         // Text is shaped once, unhinted, and scaled to any size.
constexpr float kEmojiPixelsPerEm = 120;  // Makes a picture about as tall as a line.
constexpr float kEmojiAdvance = 136 / kEmojiPixelsPerEm;

/// Whether it shows as an emoji without being asked to. Triangles and squares serve as arrows and bullets.
bool IsPictograph(char32_t code) {
    // U+25B2, a triangle, is left out and goes on to the plain fallback faces, while U+2600 counts
    // as a pictograph.
    const bool isGeometricShape = code >= 0x25A0 && code < 0x2600;
    return code >= 0x1F000 || (code >= 0x2300 && code < 0x2C00 && !isGeometricShape);
}

GlyphBitmap FromCoverage(const FT_GlyphSlotRec& slot) {
    const FT_Bitmap& source = slot.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), slot.bitmap_left,
                       slot.bitmap_top};
    // Makes every pixel white and opaque; the loop then overwrites the alpha alone with the
    // coverage.
    bitmap.pixels.assign(std::size_t{4} * source.width * source.rows, 0xFF);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Rows of the source are `pitch` bytes apart, which may be more than the width.
            bitmap.pixels[(y * bitmap.width + x) * 4 + 3] = source.buffer[y * source.pitch + x];
        }
    }
    return bitmap;
}

GlyphBitmap RasterizeOutline(FT_Face face, std::uint32_t index, int pixelSize, float shift) {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};
    // Has to come after loading and before rendering, as it moves the loaded outline. A shift of
    // 1/3 becomes 21 units of 1/64 pixel.
    FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kSubpixels), 0);
    if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};
    return FromCoverage(*face->glyph);
}

GlyphBitmap RasterizeEmoji(FT_Face face, std::uint32_t index, float scale) {
    if (FT_Load_Glyph(face, index, FT_LOAD_COLOR) != 0) return {};
    const FT_GlyphSlotRec& slot = *face->glyph;
    // `ScaleEmoji` reads four bytes a pixel, so a bitmap of any other format is refused.
    if (slot.bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return {};
    const EmojiStrike strike{slot.bitmap.buffer, static_cast<int>(slot.bitmap.width),
                             static_cast<int>(slot.bitmap.rows), slot.bitmap.pitch};
    GlyphBitmap bitmap = ScaleEmoji(strike, scale);
    // The bearings shrink with the picture, or it would sit away from the pen and the baseline.
    bitmap.left = static_cast<int>(std::lround(static_cast<float>(slot.bitmap_left) * scale));
    bitmap.top = static_cast<int>(std::lround(static_cast<float>(slot.bitmap_top) * scale));
    return bitmap;
}

ShapedGlyph ToFontSize(const raqm_glyph_t& glyph, Face face) {
    const GlyphId id{face, glyph.index};
    // Every emoji advances by the same 136 / 120, about 1.13 font sizes. One that the shaper gave
    // no advance keeps none.
    if (face == Face::Emoji) return {id, glyph.cluster, glyph.x_advance == 0 ? 0 : kEmojiAdvance};
    // One font size is 256 * 64 = 16384 units here, so a length of 8192 becomes 0.5.
    const auto scaled = [](int length) { return static_cast<float>(length) / (kShapingSize * kSubpixels); };
    return {id, glyph.cluster, scaled(glyph.x_advance), scaled(glyph.x_offset), scaled(glyph.y_offset)};
}

}  // namespace

// Owns the FreeType library and, through it, the faces: closing the library closes them too, so no
// face may be used after this object is gone. A copy would close the same library twice.
class Fonts::Files {
public:
    Files() { FT_Init_FreeType(&library); }
    ~Files() { FT_Done_FreeType(library); }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    /// Null when the file is missing.
    FT_Face Get(Face face) {
        const auto index = static_cast<std::size_t>(face);
        // An empty optional means not tried yet, and a null face inside it means that opening
        // failed. A missing file is therefore tried and logged once, not for every character.
        if (!faces[index]) faces[index] = Open(std::string(kFontFolder) + kFontFiles[index]);
        return *faces[index];
    }

    // Index 0 is the glyph for a missing character. FreeType gives it for a null face as well, so
    // a font that did not open has no characters.
    bool Has(Face face, char32_t code) { return FT_Get_Char_Index(Get(face), code) != 0; }

    FT_Face ForShaping(Face face) {
        FT_Face file = Get(face);
        // The size has to be set each time, since rasterising leaves its own behind. A font of
        // bitmaps alone keeps the size chosen when it was opened.
        if (file && FT_IS_SCALABLE(file)) FT_Set_Pixel_Sizes(file, 0, kShapingSize);
        return file;
    }

private:
    FT_Face Open(const std::string& path) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
            Log::Warning("Cannot open the font {}", path);
            return nullptr;
        }
        if (!FT_IS_SCALABLE(face)) FT_Select_Size(face, 0);
        return face;
    }

    FT_Library library = nullptr;
    std::array<std::optional<FT_Face>, kFontFiles.size()> faces;
};

Fonts::Fonts() : files(std::make_unique<Files>()) {}
// Defined here because `Files` is incomplete in the header, where the pointer could not delete it.
Fonts::~Fonts() = default;

GlyphBitmap Fonts::EmojiBitmap(std::string_view emoji) {
    std::u32string codes;
    for (std::size_t offset = 0; offset < emoji.size();) codes += DecodeUtf8(emoji, offset);
    // One emoji may consist of several characters, so they are shaped together and the first glyph
    // is taken. That there is a glyph also shows that the font is open.
    const std::vector<ShapedGlyph> glyphs = Shape(codes, std::vector(codes.size(), Face::Emoji));
    if (glyphs.empty() || glyphs.front().id.index == 0) return {};
    return CenterOnSquare(RasterizeEmoji(files->Get(Face::Emoji), glyphs.front().id.index, 1));
}

Face Fonts::FaceFor(char32_t code, Face preferred, bool asPicture) {
    if (asPicture && files->Has(Face::Emoji, code)) return Face::Emoji;
    if (files->Has(preferred, code)) return preferred;
    if (IsPictograph(code) && files->Has(Face::Emoji, code)) return Face::Emoji;
    for (const Face fallback : {Face::Japanese, Face::OtherScripts}) {
        if (files->Has(fallback, code)) return fallback;
    }
    // No face has it, so the preferred one will show its missing-character glyph.
    return preferred;
}

// `faces` needs one entry for each character of `text`, since the shaper's cluster numbers index
// it as well.
std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text, const std::vector<Face>& faces) {
    if (text.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<std::uint32_t> codes(text.begin(), text.end());
    raqm_set_text(shaper.get(), codes.data(), codes.size());
    // Passes on runs of equal faces: Regular, Regular, Emoji gives the ranges 0 to 2 and 2 to 3.
    for (std::size_t start = 0, end = 0; start < faces.size(); start = end) {
        while (end < faces.size() && faces[end] == faces[start]) ++end;
        FT_Face file = files->ForShaping(faces[start]);
        // One font that cannot be opened leaves the whole paragraph without glyphs.
        if (!file) return {};
        raqm_set_freetype_face_range(shaper.get(), file, start, end - start);
    }
    // Hinting would fit the advances to the shaping size, and they would no longer scale to
    // others.
    raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_COLOR);
    if (!raqm_layout(shaper.get())) return {};

    std::size_t count = 0;
    const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> shaped;
    shaped.reserve(count);
    for (std::size_t i = 0; i < count; ++i) shaped.push_back(ToFontSize(glyphs[i], faces[glyphs[i].cluster]));
    return shaped;
}

GlyphBitmap Fonts::Rasterize(GlyphId glyph, int pixelSize, float shift) {
    FT_Face face = files->Get(glyph.face);
    if (!face) return {};
    if (glyph.face != Face::Emoji) return RasterizeOutline(face, glyph.index, pixelSize, shift);
    // At 60 pixels the picture is drawn at half its size. The shift is not applied to emoji.
    return RasterizeEmoji(face, glyph.index, static_cast<float>(pixelSize) / kEmojiPixelsPerEm);
}

}  // namespace reef
