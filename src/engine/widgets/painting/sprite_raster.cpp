/*
 * Paints a sprite on the CPU into a picture of 8-bit pixels. RasterizeSprite makes a Sheet that
 * covers the sprite and its bleed, then lays the layers over it in their order, each on top of the
 * last. Paint places a layer and hands it to PaintShape, which turns distances into coverage, or
 * to PaintEmoji, which resamples a glyph bitmap. Both go through Sheet::Cover, which visits the
 * pixels of a region and blends. Colours carry their alpha multiplied in from FillAt and TexelAt
 * onwards, and the blending relies on that.
 */
#include "engine/widgets/painting/sprite_raster.h"

#include <algorithm>

#include "engine/scene/service.h"
#include "engine/text/fonts.h"
#include "engine/widgets/painting/layer_shape.h"

namespace reef {
namespace {

constexpr int kChannels = 4;

// The alpha is set to 1 first, so that the product ends up with `a` and not with its square.
Color Premultiplied(Color color) { return color.WithAlpha(1) * color.a; }

/// The pixels of a sprite in the making, with the alpha multiplied in.
class Sheet {
public:
    // The pixel count is rounded and the pixel size derived from it, so the pixels fill the area
    // exactly: 10.4 units at density 1 become 10 pixels of 1.04. The later members are computed
    // from `size`, so it must stay declared before them.
    Sheet(const Rect& area, float density)
        : area(area),
          size(glm::max(glm::round(area.size() * density), Vector2(1))),
          pixelSize_(area.size() / Vector2(size)),
          pixels(static_cast<std::size_t>(size.x) * size.y, Color::clear) {}

    /// In layout units.
    float pixelSize() const { return pixelSize_.x; }

    /// Lays `paint(point)` over each pixel of a region.
    template <class Paint>
    void Cover(const Rect& region, Paint paint) {
        const glm::ivec2 first = PixelAt(region.min());
        // One pixel further, as the end is exclusive and PixelAt rounds down: an edge at pixel 3.2
        // gives 4, so pixel 3 is still painted.
        const glm::ivec2 end = PixelAt(region.max() + pixelSize_);
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Color above = paint(area.min() + (Vector2(x, y) + 0.5f) * pixelSize_);
                Color& below = pixels[y * size.x + x];
                below = above + below * (1 - above.a);
            }
        }
    }

    Picture ToPicture() const {
        Picture picture{size.x, size.y, {}};
        picture.bytes.reserve(pixels.size() * kChannels);
        for (const Color& pixel : pixels) {
            for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
                picture.bytes.push_back(static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)));
            }
        }
        return picture;
    }

private:
    glm::ivec2 PixelAt(Vector2 point) const {
        // Clamping to the sheet leaves a region that lies wholly outside with nothing to visit.
        return glm::clamp((point - area.min()) / pixelSize_, Vector2(0), Vector2(size));
    }

    Rect area;
    glm::ivec2 size;
    Vector2 pixelSize_;
    std::vector<Color> pixels;
};

Color FillAt(const SpriteLayer& layer, const Rect& rect, Vector2 point) {
    if (layer.gradient.keys.empty()) return Premultiplied(layer.color);
    const Vector2 within = (point - rect.min()) / rect.size();
    // The y axis points up, so Down begins at the top edge. The last case runs outwards from 0 at
    // the centre to 1 at the middle of each side, and to about 1.41 in the corners.
    const float along = layer.direction == SpriteLayer::Direction::Down    ? 1 - within.y
                        : layer.direction == SpriteLayer::Direction::Right ? within.x
                                                                           : Length(within * 2.0f - 1.0f);
    return Premultiplied(layer.gradient.Evaluate(along) * layer.color);
}

void PaintShape(Sheet& sheet, const SpriteLayer& layer, const Rect& rect) {
    const LayerShape shape(layer, rect);
    // The edge is at least a pixel wide, which smooths the outline even without a blur.
    const float edge = std::max(layer.blur, sheet.pixelSize());
    sheet.Cover(Rect::Between(shape.bounds().min() - edge, shape.bounds().max() + edge), [&](Vector2 point) {
        // Half covered on the outline itself, full at half an edge inside and nothing at half an
        // edge outside. With an edge of 4, a point 1 unit outside gets 0.25.
        const float coverage = Clamp01(0.5f - shape.DistanceAt(point) / edge);
        if (coverage == 0) return Color::clear;
        return FillAt(layer, rect, point) * (layer.blur > 0 ? SmoothStep(0, 1, coverage) : coverage);
    });
}

Color TexelAt(const GlyphBitmap& bitmap, glm::ivec2 at) {
    if (at.x < 0 || at.y < 0 || at.x >= bitmap.width || at.y >= bitmap.height) return Color::clear;
    const std::uint8_t* texel = &bitmap.pixels[(at.y * bitmap.width + at.x) * kChannels];
    return Premultiplied({texel[0] / 255.0f, texel[1] / 255.0f, texel[2] / 255.0f, texel[3] / 255.0f});
}

/// The texels within `reach` of a point, weighted by their nearness.
Color Filter(const GlyphBitmap& bitmap, Vector2 center, float reach) {
    const Vector2 size(bitmap.width, bitmap.height);
    // A rough test with a circle around the bitmap, which spares far points the loops below.
    const bool isInReach = Distance(center, size / 2.0f) < Length(size) + reach;
    if (!isInReach) return Color::clear;

    Color sum = Color::clear;
    float weights = 0;
    const glm::ivec2 first = glm::ceil(center - reach);
    const glm::ivec2 last = glm::floor(center + reach);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            // The weight falls off in a straight line along each axis: with a reach of 2, a texel
            // 0.5 away weighs 1.5. A reach of 1 is plain bilinear filtering.
            const Vector2 weight = reach - glm::abs(Vector2(x, y) - center);
            sum = sum + TexelAt(bitmap, {x, y}) * (weight.x * weight.y);
            weights += weight.x * weight.y;
        }
    }
    // Texels outside the bitmap are clear but still count in the weights, so the picture fades out
    // at its border.
    return sum * Ratio(1, weights);
}

void PaintEmoji(Sheet& sheet, const SpriteLayer& layer, const Rect& rect) {
    const GlyphBitmap bitmap = Service<Fonts>().EmojiBitmap(layer.emoji);
    if (bitmap.pixels.empty()) return;
    constexpr float kWidestReach = 32;
    const Vector2 texelsPerUnit = Vector2(bitmap.width, bitmap.height) / rect.size();
    // As many texels as one pixel spans, so that shrinking averages instead of skipping. At least
    // 1 so that enlarging blends neighbours, and at most 32 to bound the work for each pixel.
    const float reach = std::min(kWidestReach, std::max(1.0f, texelsPerUnit.x * sheet.pixelSize()));
    sheet.Cover(rect, [&](Vector2 point) {
        // Bitmap rows run downwards while y points up. The half puts whole numbers at the centres
        // of texels.
        const Vector2 texel = Vector2(point.x - rect.x, rect.max().y - point.y) * texelsPerUnit - 0.5f;
        return Filter(bitmap, texel, reach) * FillAt(layer, rect, point);
    });
}

void Paint(Sheet& sheet, const SpriteLayer& layer, Vector2 spriteSize) {
    const Vector2 center = spriteSize / 2.0f + layer.offset;
    const Vector2 halfSize = layer.size.value_or(spriteSize) / 2.0f;
    const Rect rect = layer.inset.Shrink(Rect::Between(center - halfSize, center + halfSize));
    // An inset can use up the whole rect. Stopping here also keeps the divisions by its size from
    // meeting zero.
    if (rect.width <= 0 || rect.height <= 0) return;
    if (layer.emoji.empty()) return PaintShape(sheet, layer, rect);
    PaintEmoji(sheet, layer, rect);
}

}  // namespace

Picture RasterizeSprite(const Sprite& sprite, float density) {
    const Vector2 size = glm::max(sprite.size, Vector2(1));
    // The sprite's own corner stays at the origin and the bleed lies at negative coordinates. A
    // sprite 100 wide with a bleed of 10 at density 2 gives 240 pixels.
    Sheet sheet(Rect::Between(Vector2(-sprite.bleed), size + sprite.bleed), density);
    for (const SpriteLayer& layer : sprite.layers) Paint(sheet, layer, size);
    if (!sprite.emoji.empty()) Paint(sheet, {.emoji = sprite.emoji}, size);
    return sheet.ToPicture();
}

}  // namespace reef
