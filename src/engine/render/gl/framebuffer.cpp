/*
 * Keeps an off-screen framebuffer whose storage is rebuilt when the requested size changes. `Bind`
 * attaches a colour target and a depth buffer and checks that they work together.
 */
#include "engine/render/gl/framebuffer.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/core.h>

namespace reef {

unsigned Framebuffer::Bind(int newWidth, int newHeight, unsigned texture) {
    // Must be asked before `id()`, which creates the object: a new framebuffer has no attachments,
    // even if the remembered size matches.
    const bool fits = framebuffer.exists() && width == newWidth && height == newHeight;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    if (fits) return framebuffer.id();

    width = newWidth;
    height = newHeight;
    if (texture != 0) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    } else {
        Attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    Attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Makes `exists()` false, so the next `Bind` at this size tries again instead of taking
        // the broken one as fitting.
        framebuffer.Release();
        throw std::runtime_error(fmt::format("cannot draw at {}x{}", width, height));
    }
    return framebuffer.id();
}

void Framebuffer::Attach(GlObject& storage, unsigned format, unsigned attachment) const {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.id());
    // With `samples` at 0 this gives ordinary storage without multisampling.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.id());
}

}  // namespace reef
