/*
 * Holds a texture's pixels in memory until it is bound, and only then passes them to OpenGL. The
 * setters just record what is due: `needsStorage` calls for the whole image from `pixels`, and
 * `changes` lists regions to write over an image already there. `Bind` settles both in that order
 * and lets go of `pixels`. An image that lacks pixels by then is painted from the two gradients.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace reef {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

// Starting from a `std::size_t` keeps the whole product in that type: 30000 by 30000 pixels take
// 3.6 billion bytes, too many for an int.
std::size_t ByteCount(int width, int height) { return kBytesPerPixel * width * height; }

}  // namespace

REGISTER(Texture, RenderTexture)

void Texture::SetPixels(int newWidth, int newHeight, std::span<const std::uint8_t> rgba) {
    SetPixels(newWidth, newHeight, std::vector<std::uint8_t>(rgba.begin(), rgba.end()));
}

void Texture::SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t>&& rgba) {
    if (newWidth < 1 || newHeight < 1 || rgba.size() != ByteCount(newWidth, newHeight)) {
        throw std::invalid_argument("the pixels do not fit the size of the texture");
    }
    width = newWidth;
    height = newHeight;
    pixels = std::move(rgba);
    // Older changes belong to the old image and would be written over the new one.
    changes.clear();
    needsStorage = true;
}

void Texture::CheckRegion(int x, int y, int regionWidth, int regionHeight, std::size_t byteCount) const {
    if (std::min({x, y, regionWidth, regionHeight}) < 0 || x + regionWidth > width || y + regionHeight > height ||
        byteCount != ByteCount(regionWidth, regionHeight)) {
        throw std::invalid_argument("the region does not fit the texture");
    }
}

void Texture::SetRegion(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> rgba) {
    CheckRegion(x, y, regionWidth, regionHeight, rgba.size());
    if (!needsStorage) {
        changes.push_back({x, y, regionWidth, regionHeight, {rgba.begin(), rgba.end()}});
        return;
    }
    // The whole image is still to be sent, so the region goes straight into it, and there must be
    // one to go into.
    if (pixels.size() != ByteCount(width, height)) PaintGradients();
    for (int row = 0; row < regionHeight; ++row) {
        // In a texture 8 wide, a region at (2, 3) begins at byte 96 + 8 = 104.
        std::ranges::copy(rgba.subspan(ByteCount(regionWidth, row), ByteCount(regionWidth, 1)),
                          pixels.data() + ByteCount(width, y + row) + ByteCount(x, 1));
    }
}

void Texture::SetRegion(int x, int y, int regionWidth, int regionHeight, std::vector<std::uint8_t>&& rgba) {
    if (needsStorage) return SetRegion(x, y, regionWidth, regionHeight, std::span<const std::uint8_t>(rgba));
    CheckRegion(x, y, regionWidth, regionHeight, rgba.size());
    changes.push_back({x, y, regionWidth, regionHeight, std::move(rgba)});
}

void Texture::Bind(int unit) {
    if (!texture.exists()) needsStorage = true;
    if (needsStorage && pixels.size() != ByteCount(width, height)) PaintGradients();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.id());
    Upload();
    // Code that binds a texture without choosing a unit then works on the first.
    glActiveTexture(GL_TEXTURE0);
}

void Texture::PaintGradients() {
    pixels.clear();
    pixels.reserve(ByteCount(width, height));
    for (int y = 0; y < height; ++y) {
        const Color rowColor = upward.Evaluate((y + 0.5f) / height);
        for (int x = 0; x < width; ++x) {
            const Color color = rowColor * across.Evaluate((x + 0.5f) / width);
            for (const float channel : {color.r, color.g, color.b, color.a}) {
                // Clamped first, since a value past 255 would not fit the byte.
                pixels.push_back(static_cast<std::uint8_t>(std::lrint(Clamp01(channel) * 255)));
            }
        }
    }
    changes.clear();
    needsStorage = true;
}

void Texture::Upload() {
    if (needsStorage) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            // OpenGL's default for shrinking expects mipmaps, and without them the texture would
            // count as incomplete.
            glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
        }
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
            glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        // Swapping frees the memory, which `clear()` would keep.
        std::vector<std::uint8_t>().swap(pixels);
        needsStorage = false;
    }
    // In the order they were made, so that the latest wins where they overlap.
    for (const Region& change : changes) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, change.x, change.y, change.width, change.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        change.rgba.data());
    }
    changes.clear();
}

void RenderTexture::BindAsTarget() {
    Bind();
    // Sampling a texture while drawing into it is undefined, so it does not stay bound.
    glBindTexture(GL_TEXTURE_2D, 0);
    framebuffer.Bind(width, height, texture.id());
}

}  // namespace reef
