#include "engine/render/graphics.h"

#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>

#include "engine/render/gl/framebuffer.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/passes/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/service.h"

namespace reef {
namespace {

constexpr int kSamples = 4;

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

constexpr int kMegabyte = 1 << 20;

/// The software renderer allocates and frees several megabytes in every frame. Left to itself, the allocator may
/// hand them back to the system each time, and faulting them in again costs as much as the drawing.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 32 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 2 * kMegabyte);
}

/// What is kept that way lies scattered through the heap, and would stay for good: over ten megabytes, of which
/// the next frames need only a part again. So it is handed back now and then, which costs one frame a little; and
/// at the first frame of a new scene, when all that the last one held has just been let go.
void GiveBackFreedMemory(int& framesSince, int& sceneDrawn) {
    constexpr int kFramesBetween = 60;
    constexpr int kKeptAtTheTop = 1 * kMegabyte;
    const int scene = Service<Scenes>().activeScene().buildIndex;
    if (++framesSince < kFramesBetween && scene == sceneDrawn) return;
    framesSince = 0;
    sceneDrawn = scene;
    malloc_trim(kKeptAtTheTop);
}

/// From the framebuffer that is bound, to one that then is.
void CopyFrameTo(unsigned framebuffer) {
    const int width = Service<Screen>().width();
    const int height = Service<Screen>().height();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace

Graphics::Graphics()
    : offscreenContext(SDL_GL_GetCurrentContext() ? nullptr : std::make_unique<OffscreenContext>()),
      painter(std::make_unique<ScenePainter>()),
      plain(std::make_unique<Framebuffer>()),
      multisampled(std::make_unique<Framebuffer>(kSamples)),
      isSoftware_(IsSoftwareRenderer()) {
    if (isSoftware_) KeepFreedMemory();
}

Graphics::~Graphics() = default;

void Graphics::RequestContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // No alpha: a desktop may let what is behind the window show through it.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

void Graphics::DrawToWindow() {
    // Smoothing nearly doubles the cost of a frame that the processor draws.
    if (isSoftware_) {
        painter->DrawFrame(0);
        GiveBackFreedMemory(framesSinceGivingBack, sceneDrawn);
    } else {
        // Samples can be resolved only into their very own format, which the window's may not be.
        DrawSmoothed();
        CopyFrameTo(0);
    }
}

void Graphics::DrawOffscreen() {
    painter->DrawFrame(PlainBuffer());
    glFinish();
    if (isSoftware_) GiveBackFreedMemory(framesSinceGivingBack, sceneDrawn);
}

void Graphics::DrawBareQuad() {
    painter->DrawBareQuad(PlainBuffer());
    glFinish();
}

Picture Graphics::TakePicture() {
    const Screen& screen = Service<Screen>();
    DrawSmoothed();
    // Pictures are rare, and the samples are large.
    if (isSoftware_) *multisampled = Framebuffer(kSamples);

    Picture picture{screen.width(), screen.height()};
    picture.bytes.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    return picture;
}

int Graphics::trianglesDrawn() const { return painter->trianglesDrawn(); }

void Graphics::DrawSmoothed() {
    const unsigned resolved = PlainBuffer();
    painter->DrawFrame(multisampled->Bind(Service<Screen>().width(), Service<Screen>().height()));
    CopyFrameTo(resolved);
}

unsigned Graphics::PlainBuffer() { return plain->Bind(Service<Screen>().width(), Service<Screen>().height()); }

}  // namespace reef
