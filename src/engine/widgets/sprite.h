#pragma once

#include <string>
#include <vector>

#include "engine/scene/asset.h"
#include "engine/widgets/painting/sprite_renditions.h"
#include "engine/widgets/rect_offset.h"

namespace reef {

/// One shape of a sprite. Lengths are in layout units.
struct SpriteLayer {
    static constexpr int kMostStarPoints = 64;

    enum class Shape { Box, Ellipse, Polygon, Line, Star };
    enum class Direction { Down, Right, Outward };

    Shape shape = Shape::Box;
    /// The shape fills the sprite's rectangle, or one of this size in its middle; less `inset`, moved by `offset`.
    std::optional<Vector2> size;
    RectOffset inset;
    Vector2 offset;
    /// Rounds the corners of a box, a polygon or a star.
    float radius = 0;
    /// Of a polygon or a line, in fractions of the shape's rectangle from its lower left corner.
    std::vector<Vector2> points;
    /// Rounds the path through the points into a curve. A point given twice stays a corner.
    bool smooth = false;
    int starPoints = 5;
    /// How far out the notches of a star lie, as a fraction.
    float starDepth = 0.5f;
    /// Drawn in place of the shape.
    std::string emoji;

    /// Multiplied by the gradient.
    Color color = Color::white;
    Gradient gradient;
    Direction direction = Direction::Down;
    /// Above 0, only a band this wide inside the edge is drawn: a border, a ring. Also the width of a line.
    float stroke = 0;
    /// The width over which the edge fades: a shadow, a glow.
    float blur = 0;

    DESCRIBE(SpriteLayer,
             FIELDS(shape, size, inset, offset, radius, points, smooth, starPoints, starDepth, emoji, color, gradient,
                    direction, stroke, blur),
             AT_LEAST(radius, 0), BETWEEN(starDepth, 0, 1), AT_LEAST(stroke, 0), AT_LEAST(blur, 0), AT_LEAST(size, 0),
             BETWEEN(starPoints, 2, kMostStarPoints))
};

/// A picture that is drawn from its description, as sharp as the screen needs: `{emoji: 🦈}`, or
/// `{size: 48, slices: 16, layers: [{radius: 14, color: $panel}, {radius: 14, stroke: 2, color: $gold}]}`.
class Sprite : public Asset {
public:
    Vector2 size{64, 64};
    /// The edges that keep their size while the middle stretches.
    RectOffset slices;
    /// Off for a frame, whose empty middle then costs nothing to draw.
    bool fillCenter = true;
    /// Room all round, outside the rectangle that it is shown in, for shadows and glows.
    float bleed = 0;
    /// Below 1 for a soft picture, which needs fewer pixels than it covers.
    float detail = 1;
    /// From back to front.
    std::vector<SpriteLayer> layers;
    /// Fills the rectangle, in front of the layers.
    std::string emoji;

    bool isSliced() const { return slices.total() != Vector2(0); }
    /// The picture with its bleed, alpha multiplied in. Changes to the fields after the first call are not seen.
    Texture& TextureAt(float pixelsPerUnit) const { return renditions.For(*this, pixelsPerUnit); }

    DESCRIBE(Sprite, FIELDS(size, slices, fillCenter, bleed, detail, layers, emoji), AT_LEAST(size, 0),
             AT_LEAST(bleed, 0), AT_LEAST(detail, 0))

private:
    mutable SpriteRenditions renditions;
};

}  // namespace reef
