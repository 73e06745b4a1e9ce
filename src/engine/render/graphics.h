#pragma once

#include <memory>

#include "engine/render/picture.h"
#include "engine/scene/ref.h"

namespace reef {

class Framebuffer;
class OffscreenContext;
class ScenePainter;

/// Draws frames: `Service<Graphics>()`. Nothing is drawn unless one of its calls asks for it, and nothing else in
/// the engine needs a graphics context.
///
/// It draws with the context that is current when it is made, which should outlive the world. When there is none
/// it makes one off screen, and throws if it cannot.
class Graphics : public Entity {
public:
    Graphics();
    ~Graphics() override;

    /// Asks for OpenGL ES 3.0 with the buffers that frames need. Call it after the video system has started and
    /// before the window is made.
    static void RequestContextAttributes();

    /// Draws the cameras and overlays at the size of the `Screen`. The caller swaps the window's buffers.
    void DrawToWindow();
    /// The same into a buffer of its own, without smoothing, and waits for the last pixel.
    void DrawOffscreen();
    /// Clears that buffer, fills it with one quad and waits: what `DrawOffscreen` is measured against.
    void DrawBareQuad();
    /// The frame as it stands, with smooth edges.
    Picture TakePicture();

    /// Whether the processor draws, for want of a graphics card.
    bool isSoftware() const { return isSoftware_; }
    /// Of the meshes and effects of the last frame.
    int trianglesDrawn() const;

private:
    /// Leaves the frame in the plain buffer, and that bound.
    void DrawSmoothed();
    unsigned PlainBuffer();

    std::unique_ptr<OffscreenContext> offscreenContext;
    std::unique_ptr<ScenePainter> painter;
    std::unique_ptr<Framebuffer> plain;
    std::unique_ptr<Framebuffer> multisampled;
    bool isSoftware_ = false;
    int framesSinceGivingBack = 0;
    int sceneDrawn = -1;
};

}  // namespace reef
