#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/curve.h"
#include "engine/render/gl/framebuffer.h"
#include "engine/scene/asset.h"

namespace reef {

/// An image to draw with. Data describes one as the product of two gradients; code may give it any pixels.
class Texture : public Asset {
public:
    /// In pixels, the most that a driver is sure to take.
    static constexpr int kLongestSide = 8192;

    int width = 1;
    int height = 1;
    /// From left to right.
    Gradient across;
    /// From bottom to top.
    Gradient upward;
    bool repeats = false;
    /// Blends between pixels.
    bool smooth = true;

    /// Red, green, blue and alpha, row by row from v = 0. Throws when the count does not fit the size.
    void SetPixels(int width, int height, std::span<const std::uint8_t> rgba);
    /// The same, without a copy.
    void SetPixels(int width, int height, std::vector<std::uint8_t>&& rgba);
    /// Overwrites a part of it, which is sent to the driver when the texture is next bound. Throws when that does not
    /// lie within.
    void SetRegion(int x, int y, int width, int height, std::span<const std::uint8_t> rgba);
    /// The same, without a copy when it is sent as a part.
    void SetRegion(int x, int y, int width, int height, std::vector<std::uint8_t>&& rgba);

    /// While drawing: uploads what has changed, and binds it to a texture unit. Unit 0 is left active.
    void Bind(int unit = 0);

    DESCRIBE(Texture, FIELDS(width, height, across, upward, repeats, smooth), BETWEEN(width, 1, kLongestSide),
             BETWEEN(height, 1, kLongestSide))

protected:
    GlObject texture{GlObject::Kind::Texture};

private:
    struct Region {
        int x, y, width, height;
        std::vector<std::uint8_t> rgba;
    };

    void CheckRegion(int x, int y, int width, int height, std::size_t byteCount) const;
    void PaintGradients();
    void Upload();

    /// Until the driver has them. It keeps a copy of its own, which without a graphics card is in this memory too;
    /// so the textures would be there twice. A texture outlives no context, as the world ends with its own.
    std::vector<std::uint8_t> pixels;
    /// What has changed since.
    std::vector<Region> changes;
    bool needsStorage = true;
};

/// A texture that a camera draws into.
class RenderTexture : public Texture {
public:
    /// While drawing: has what is drawn next go into it.
    void BindAsTarget();

    DESCRIBE(RenderTexture)

private:
    Framebuffer framebuffer;
};

}  // namespace reef
