/*
 * Turns a font's premultiplied BGRA picture into RGBA with plain alpha at another size, and pads
 * pictures to squares. Scaling goes backwards: each target pixel is mapped to a point of the
 * strike, and the texels around it are averaged. The alpha is divided out only after that, so that
 * clear texels lend no colour to the edges.
 */
#include "engine/text/emoji_bitmap.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace reef {
namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

/// The mean of the strike around a point, under a tent filter.
glm::vec4 Sample(const EmojiStrike& strike, glm::vec2 center, float radius) {
    const glm::ivec2 first(std::ceil(center.x - radius), std::ceil(center.y - radius));
    const glm::ivec2 last(std::floor(center.x + radius), std::floor(center.y + radius));
    const auto tent = [radius](int texel, float middle) {
        return radius - std::abs(static_cast<float>(texel) - middle);
    };
    glm::vec4 sum(0);
    float total = 0;
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const float weight = tent(x, center.x) * tent(y, center.y);
            total += weight;
            // Texels beyond the edge count in the total but add nothing, so the border fades to
            // clear.
            if (x < 0 || y < 0 || x >= strike.width || y >= strike.height) continue;
            const std::uint8_t* bgra = strike.pixels + y * strike.bytesPerRow + x * kChannels;
            sum += weight * glm::vec4(bgra[2], bgra[1], bgra[0], bgra[kAlpha]);
        }
    }
    return sum / total;
}

std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.f, 255.f)); }

std::uint8_t* PixelAt(GlyphBitmap& bitmap, int x, int y) { return &bitmap.pixels[(y * bitmap.width + x) * kChannels]; }

// Only the three colour bytes are copied. The alpha stays 0, so a pixel filled here is no source
// for the next one, and colour spreads by one pixel only.
void BorrowColor(GlyphBitmap& bitmap, int x, int y) {
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, bitmap.width - 1); ++column) {
            const std::uint8_t* neighbour = PixelAt(bitmap, column, row);
            if (neighbour[kAlpha] > 0) std::copy_n(neighbour, kAlpha, PixelAt(bitmap, x, y));
        }
    }
}

}  // namespace

GlyphBitmap ScaleEmoji(const EmojiStrike& strike, float scale) {
    GlyphBitmap bitmap{static_cast<int>(std::ceil(static_cast<float>(strike.width) * scale)),
                       static_cast<int>(std::ceil(static_cast<float>(strike.height) * scale))};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height * kChannels);
    // In texels of the strike: 1.5 at a scale of 0.5. Below 1 a point could have no texel with any
    // weight, and the mean would divide by zero.
    const float radius = std::max(1.f, 0.75f / scale);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Maps pixel centres, not corners: at a scale of 0.5, pixel 0 falls on 0.5, midway
            // between texels 0 and 1.
            const glm::vec4 color = Sample(strike, (glm::vec2(x, y) + 0.5f) / scale - 0.5f, radius);
            // The pixel is already zero from the resize, and its alpha cannot be divided by.
            if (color.a <= 0) continue;
            std::uint8_t* pixel = PixelAt(bitmap, x, y);
            // A stored 64 under an alpha of 128 becomes 127.5, and is rounded to 128.
            for (int channel = 0; channel < kAlpha; ++channel) pixel[channel] = ToByte(color[channel] * 255 / color.a);
            pixel[kAlpha] = ToByte(color.a);
        }
    }
    return bitmap;
}

GlyphBitmap CenterOnSquare(const GlyphBitmap& picture) {
    const int side = std::max(picture.width, picture.height);
    GlyphBitmap square{side, side};
    square.pixels.resize(static_cast<std::size_t>(side) * side * kChannels);
    const int rowBytes = picture.width * kChannels;
    for (int y = 0; y < picture.height; ++y) {
        // An odd remainder goes to the right and the bottom: a width of 5 in a square of 8 leaves
        // one column on the left and two on the right.
        std::copy_n(&picture.pixels[y * rowBytes], rowBytes,
                    PixelAt(square, (side - picture.width) / 2, (side - picture.height) / 2 + y));
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (PixelAt(square, x, y)[kAlpha] == 0) BorrowColor(square, x, y);
        }
    }
    return square;
}

}  // namespace reef
