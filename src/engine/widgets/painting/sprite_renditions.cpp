#include "engine/widgets/painting/sprite_renditions.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/widgets/painting/sprite_raster.h"
#include "engine/widgets/sprite.h"

namespace reef {
namespace {

// Of the longer side, in pixels.
constexpr float kSmallestTexture = 32;
constexpr float kLargestTexture = 2048;
/// A texture that is finer than this many times the need would shimmer.
constexpr float kLargestReduction = 1.5f;

/// Rounds up to a whole number of half octaves, so that a sprite that grows is not drawn anew in every frame.
float Step(float density) {
    constexpr float kTolerance = 0.05f;
    return std::exp2(std::ceil(2 * std::log2(density) - kTolerance) / 2);
}

}  // namespace

SpriteRenditions& SpriteRenditions::operator=(const SpriteRenditions&) {
    renditions.clear();
    return *this;
}

Texture& SpriteRenditions::For(const Sprite& sprite, float pixelsPerUnit) {
    const float side = std::max({sprite.size.x, sprite.size.y, 1.0f}) + 2 * sprite.bleed;
    const float wanted = std::max(kSmallestTexture / side, pixelsPerUnit * sprite.detail);
    const float density = std::min(kLargestTexture / side, Step(wanted));
    for (const Rendition& made : renditions) {
        if (made.density == density || (made.density > density && made.density <= wanted * kLargestReduction)) {
            return *made.texture;
        }
    }

    const Picture picture = RasterizeSprite(sprite, density);
    auto texture = std::make_shared<Texture>();
    texture->SetPixels(picture.width, picture.height, picture.bytes);
    return *renditions.emplace_back(Rendition{density, std::move(texture)}).texture;
}

}  // namespace reef
