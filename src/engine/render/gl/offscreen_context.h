#pragma once

struct SDL_Window;

namespace reef {

/// A graphics context that needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws when the system has none to give.
    OffscreenContext();
    ~OffscreenContext() { Close(); }
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    [[noreturn]] void Fail();
    void Close();

    bool startedVideo = false;
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace reef
