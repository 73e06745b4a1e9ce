#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/clock.h"
#include "engine/scene/service.h"
#include "engine/text/fonts.h"

namespace reef {
namespace {

constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
constexpr int kGap = 1;  // Keeps filtering from reaching the next glyph.
// Full again this soon, the atlas is too small for the texts on show. Starting afresh costs a frame some
// milliseconds, so this is also the shortest time between two such frames.
constexpr double kSecondsToOutgrow = 60;

// Larger letters are stretched, so that a banner cannot fill the atlas by itself.
constexpr int kLargestPixelSize = 320;
// Above this, sizes go in steps, or text that grows would be rasterised anew in every frame.
constexpr int kLargestExactSize = 96;
constexpr int kSizeStep = 16;
// Small letters are rasterised at several fractions of a pixel, which keeps their spacing even.
constexpr int kLargestPhasedSize = 32;
constexpr int kPhases = 3;

int RasterSize(float pixels) {
    const int size = static_cast<int>(std::lround(std::clamp<float>(pixels, 1, kLargestPixelSize)));
    return size <= kLargestExactSize ? size : (size + kSizeStep - 1) / kSizeStep * kSizeStep;
}

}  // namespace

void GlyphAtlas::AppendQuads(const TextLayout& layout, float pixelsPerUnit, std::vector<GlyphQuad>& quads) {
    const float pixelSize = layout.fontSize * pixelsPerUnit;
    if (!std::isfinite(pixelSize) || pixelSize <= 0) return;

    const std::size_t start = quads.size();
    // Starting afresh voids what was added so far. Beyond the growing steps and one more, the text is too large.
    for (int room = kFirstSide / 2; room <= 2 * kLargestSide; room *= 2) {
        const std::uint32_t before = generation_;
        quads.resize(start);
        for (const PlacedGlyph& glyph : layout.glyphs) AppendQuad(glyph, layout.fontSize, pixelsPerUnit, quads);
        if (generation_ == before) return;
    }
}

void GlyphAtlas::AppendQuad(const PlacedGlyph& glyph, float fontSize, float pixelsPerUnit,
                            std::vector<GlyphQuad>& quads) {
    const bool isEmoji = glyph.id.face == Face::Emoji;
    const int size = RasterSize(fontSize * pixelsPerUnit);
    const float phases = size <= kLargestPhasedSize && !isEmoji ? kPhases : 1;
    const float steps = std::round(glyph.position.x * pixelsPerUnit * phases);
    const float column = std::floor(steps / phases);
    const Entry entry = Find(glyph.id, size, static_cast<int>(steps - column * phases));
    if (entry.width == 0) return;

    const float unitsPerTexel = size <= kLargestExactSize ? 1 / pixelsPerUnit : fontSize / static_cast<float>(size);
    const Vector2 pen = Vector2(column, std::round(glyph.position.y * pixelsPerUnit)) / pixelsPerUnit;
    quads.push_back({
        .min = pen + Vector2(entry.left, entry.top - entry.height) * unitsPerTexel,
        .max = pen + Vector2(entry.left + entry.width, entry.top) * unitsPerTexel,
        .uvMin = Vector2(entry.x, entry.y + entry.height) / static_cast<float>(side_),
        .uvMax = Vector2(entry.x + entry.width, entry.y) / static_cast<float>(side_),
        .color = isEmoji ? Color::white : glyph.color,
    });
}

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph, int pixelSize, int phase) {
    const std::uint64_t key =
        std::uint64_t{glyph.index} << 32 | static_cast<unsigned>(glyph.face) << 24 | pixelSize << 8 | (phase & 0xFF);
    if (const auto found = entries.find(key); found != entries.end()) return found->second;
    const Entry entry = Store(Service<Fonts>().Rasterize(glyph, pixelSize, static_cast<float>(phase) / kPhases));
    entries.emplace(key, entry);
    return entry;
}

GlyphAtlas::Entry GlyphAtlas::Store(GlyphBitmap bitmap) {
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) + 2 * kGap > kLargestSide) return {};
    Shelf* shelf = nullptr;
    while (!(shelf = ShelfWithRoom(bitmap.width + kGap, bitmap.height + kGap))) StartAfresh();

    const Entry entry{shelf->used, shelf->y, bitmap.width, bitmap.height, bitmap.left, bitmap.top};
    shelf->used += bitmap.width + kGap;
    newGlyphs.push_back({entry.x, entry.y, entry.width, entry.height, std::move(bitmap.pixels)});
    return entry;
}

GlyphAtlas::Shelf* GlyphAtlas::ShelfWithRoom(int width, int height) {
    for (Shelf& shelf : shelves) {
        const bool suits = height <= shelf.height && height * 3 >= shelf.height * 2;
        if (suits && shelf.used + width <= side_) return &shelf;
    }
    const int y = shelves.empty() ? kGap : shelves.back().y + shelves.back().height;
    if (y + height > side_ || kGap + width > side_) return nullptr;
    return &shelves.emplace_back(Shelf{y, height, kGap});
}

void GlyphAtlas::StartAfresh() {
    const double now = Clock::realTime();
    if (side_ == 0 || now - startedAt < kSecondsToOutgrow) side_ = std::clamp(side_ * 2, kFirstSide, kLargestSide);
    startedAt = now;
    shelves.clear();
    entries.clear();
    newGlyphs.clear();
    ++generation_;
}

}  // namespace reef
