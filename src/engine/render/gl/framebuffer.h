#pragma once

#include "engine/render/gl/gl_object.h"

namespace reef {

/// Colour and depth to draw into, off screen.
class Framebuffer {
public:
    explicit Framebuffer(int samples = 0) : samples(samples) {}

    /// Binds it, at this size, and gives its name. With a `texture`, that takes the colours.
    unsigned Bind(int width, int height, unsigned texture = 0);

private:
    void Attach(GlObject& storage, unsigned format, unsigned attachment) const;

    int samples;
    int width = 0;
    int height = 0;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject color{GlObject::Kind::Renderbuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
};

}  // namespace reef
