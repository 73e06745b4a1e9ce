/*
 * Opens a hidden window with SDL and creates a graphics context on it, starting the video system
 * only if none is running.
 */
#include "engine/render/gl/offscreen_context.h"

#include <stdexcept>
#include <string>

#include <SDL.h>

#include "engine/render/graphics.h"

namespace reef {

OffscreenContext::OffscreenContext() {
    if (!SDL_GetCurrentVideoDriver()) {
        if (SDL_VideoInit("offscreen") != 0) Fail();
        startedVideo = true;
    }
    // The attributes must be set before the window is created, as SDL reads them then.
    Graphics::RequestContextAttributes();
    // Frames go to buffers of their own, so the window's size does not matter.
    window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail();
}

void OffscreenContext::Fail() {
    // Read before closing, since the SDL calls there may replace the message.
    const std::string reason = SDL_GetError();
    // The destructor does not run for a constructor that throws, so what was opened so far is
    // closed here.
    Close();
    throw std::runtime_error("cannot draw off screen: " + reason);
}

void OffscreenContext::Close() {
    // Undoes the steps in reverse; a video system that was already running is left to its owner.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (startedVideo) SDL_VideoQuit();
}

}  // namespace reef
