#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace reef {

class SdlEvents;

struct WindowOptions {
    std::string title;
    /// In the desktop's units, of which each may be several pixels.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Lets the mouse stand in for a finger.
    bool mouseActsAsTouch = false;
};

/// What a window cannot be opened without.
class NoDisplay : public std::runtime_error {
public:
    NoDisplay() : std::runtime_error("there is no display to open a window on") {}
};

/// Shows an error in a window of its own until the player closes it, or the process ends however it ends. Only for the
/// desktop game: tests and tools would wait on it for good.
void ShowErrorBox(const std::string& title, const std::string& text);

/// The desktop window and its graphics context. Make it before the world, which draws with that context to its end.
class Window {
public:
    /// Throws `NoDisplay`, or a `std::runtime_error` fit to show to the player when there is no OpenGL ES 3.0.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// Gives the current world its screen size, its displays and the desktop's clipboard. Call it before the
    /// first scene loads.
    void ConnectToWorld();
    /// Hands the devices' events to `Input`, and tells the world when it leaves the foreground and when to quit.
    void ReadEvents();
    /// Shows the frame that was drawn, and carries out what the game has asked of the `Display`.
    void Present();

    bool isMinimized() const;

private:
    /// Keeps the video system running.
    struct Video {
        Video();
        ~Video();
    };

    void MeasureScreen();
    void MeasureDisplays();
    void ApplyWishes();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    std::unique_ptr<SdlEvents> events;
    int swapInterval = -1;
    bool hasLookedForPads = false;
};

}  // namespace reef
