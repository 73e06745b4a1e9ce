#pragma once

#include "engine/render/view.h"

namespace reef {

/// Draws flat things of its own accord: `Service<RenderScene>().AddOverlay(overlay)`.
///
/// Both calls find the target bound and its viewport set, no culling of faces, no writing of depth, and blending on
/// for premultiplied alpha. They may change any state but the bound framebuffer. There is no stencil buffer.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Last in each camera's pass, with the depth test on.
    virtual void DrawInWorld(const View& view) = 0;
    /// After all cameras, with the depth test off.
    virtual void DrawOnScreen(Vector2 pixelSize) = 0;
};

}  // namespace reef
