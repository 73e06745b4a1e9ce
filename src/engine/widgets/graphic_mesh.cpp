/*
 * Builds quads for plain rectangles and for sprites. A sprite is cut by four lines along each axis
 * into up to nine pieces, so that its corners keep their shape while the middle stretches. The
 * cuts reach past the rectangle by the sprite's bleed.
 */
#include "engine/widgets/graphic_mesh.h"

#include <algorithm>
#include <array>

#include "engine/widgets/sprite.h"

namespace reef {
namespace {

/// Where the cuts through a sprite lie along one axis, from edge to edge of its bleed.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> uv;
};

Cuts CutAlong(int axis, const Sprite& sprite, const Rect& rect, float sliceScale) {
    const float low = axis == 0 ? sprite.slices.left : sprite.slices.bottom;
    const float high = axis == 0 ? sprite.slices.right : sprite.slices.top;
    const float start = rect.min()[axis];
    const float end = rect.max()[axis];
    // Without slices on this axis, the outer bands have no width and are skipped later, and the
    // middle one takes the whole picture. The bleed stretches along: 2 becomes 4 at double size.
    if (low + high <= 0) {
        const float bleed = sprite.bleed * Ratio(end - start, sprite.size[axis]);
        return {{start - bleed, start - bleed, end + bleed, end + bleed}, {0, 0, 1, 1}};
    }
    const float bleed = sprite.bleed * sliceScale;
    // `size` leaves out the bleed, but the texture range includes it. For a size of 60, a bleed of
    // 2 and a low slice of 10, the first cut is at 12 / 64.
    const float whole = sprite.size[axis] + 2 * sprite.bleed;
    return {{start - bleed, start + low * sliceScale, end - high * sliceScale, end + bleed},
            {0, (sprite.bleed + low) / whole, 1 - (sprite.bleed + high) / whole, 1}};
}

/// Slices shrink when they would not fit. A sprite that is sliced along one axis only keeps its ends in proportion.
float SliceScale(const Sprite& sprite, const Rect& rect) {
    const Vector2 slices = sprite.slices.total();
    // The limit of 1 holds only with slices on both axes, where they may shrink but not grow.
    float scale = slices.x > 0 && slices.y > 0 ? 1 : std::numeric_limits<float>::max();
    for (const int axis : {0, 1}) {
        // Slices of 40 in a width of 30 give 0.75. A sprite 40 high that is sliced only across,
        // drawn 80 high and wide enough, gives 2, so its ends grow with its height.
        scale = std::min(scale, Ratio(rect.size()[axis], slices[axis] > 0 ? slices[axis] : sprite.size[axis]));
    }
    return scale;
}

}  // namespace

void GraphicMesh::AddRect(const Rect& rect, Color color, const Rect& uv) {
    // The corners go clockwise from the lower left.
    AddQuad({rect.min(), uv.min(), color}, {{rect.x, rect.max().y}, {uv.x, uv.max().y}, color},
            {rect.max(), uv.max(), color}, {{rect.max().x, rect.y}, {uv.max().x, uv.y}, color});
}

void GraphicMesh::AddSprite(const Sprite& picture, const Rect& rect, Color color) {
    const float sliceScale = SliceScale(picture, rect);
    // The mesh keeps one sprite, by address, and one scale: those of the latest call.
    sprite = &picture;
    spriteScale = picture.isSliced() ? sliceScale
                                     : std::max(Ratio(rect.width, picture.size.x), Ratio(rect.height, picture.size.y));

    const Cuts x = CutAlong(0, picture, rect, sliceScale);
    const Cuts y = CutAlong(1, picture, rect, sliceScale);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece =
                Rect::Between({x.position[column], y.position[row]}, {x.position[column + 1], y.position[row + 1]});
            // Leaves out bands without size, and the middle piece when the sprite is to stay
            // hollow.
            if (piece.width <= 0 || piece.height <= 0 || (row == 1 && column == 1 && !picture.fillCenter)) continue;
            AddRect(piece, color, Rect::Between({x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}));
        }
    }
}

}  // namespace reef
