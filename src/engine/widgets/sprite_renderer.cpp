/*
 * Draws its sprite into a rectangle of `size` centred on the local origin.
 */
#include "engine/widgets/sprite_renderer.h"

namespace reef {

REGISTER(SpriteRenderer)

void SpriteRenderer::Populate(GraphicMesh& mesh, const Rect&) {
    if (sprite) mesh.AddSprite(*sprite, Rect::Between(size / -2.0f, size / 2.0f), color);
}

}  // namespace reef
