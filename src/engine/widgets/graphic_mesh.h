#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace reef {

class Sprite;
class Texture;

struct GraphicVertex {
    Vector2 position;
    /// (0, 0) is the lower left corner of a sprite.
    Vector2 uv;
    Color color = Color::white;
};

/// What a graphic looks like in this frame: quads in its own space, and the one picture that fills them.
struct GraphicMesh {
    /// How large the graphic appears, for those that choose their detail by it.
    float pixelsPerUnit = 1;

    /// With none of these three the quads are plain.
    const Sprite* sprite = nullptr;
    Texture* texture = nullptr;
    bool showsGlyphs = false;
    /// How many times its own size the sprite is shown.
    float spriteScale = 1;
    /// Four for each quad, in order around it.
    std::vector<GraphicVertex> vertices;

    void AddQuad(const GraphicVertex& a, const GraphicVertex& b, const GraphicVertex& c, const GraphicVertex& d) {
        vertices.insert(vertices.end(), {a, b, c, d});
    }
    void AddRect(const Rect& rect, Color color, const Rect& uv = {0, 0, 1, 1});
    /// The whole sprite over `rect`: sliced when it has slices, and with its bleed around it.
    void AddSprite(const Sprite& picture, const Rect& rect, Color color);
};

}  // namespace reef
