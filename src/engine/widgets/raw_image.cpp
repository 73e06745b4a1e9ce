/*
 * Draws one tinted rectangle, preferring the camera's target texture to the sprite.
 */
#include "engine/widgets/raw_image.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace reef {

REGISTER(RawImage)

void RawImage::Populate(GraphicMesh& mesh, const Rect& rect) {
    if (camera && camera->targetTexture) {
        mesh.texture = camera->targetTexture.Get();
    } else if (texture) {
        mesh.sprite = texture.Get();
        // The larger ratio counts: a 100 by 100 picture over 200 by 50 gives 2.
        mesh.spriteScale = std::max(Ratio(rect.width, texture->size.x), Ratio(rect.height, texture->size.y));
    }
    mesh.AddRect(rect, color, uvRect);
}

}  // namespace reef
