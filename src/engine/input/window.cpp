#include "engine/input/window.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/format.h"
#include "engine/input/display.h"
#include "engine/input/input.h"
#include "engine/input/sdl_events.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 240;
/// Characters; SDL's box on X11 does not wrap its text, which would run off its sides.
constexpr std::size_t kBoxLineLength = 72;

class DesktopClipboard : public Clipboard {
public:
    std::string text() const override {
        const std::unique_ptr<char, void (*)(void*)> copied(SDL_GetClipboardText(), SDL_free);
        return copied ? copied.get() : "";
    }
    void SetText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

/// With no display SDL does not fail: it falls back on a driver that shows nothing.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

/// Without a runtime folder the Wayland driver cannot connect, and says so on the terminal before SDL tries the next.
void LeaveOutWaylandWhenUnreachable() {
    const auto isSet = [](const char* variable) { return std::getenv(variable) && *std::getenv(variable); };
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const bool canConnect = isSet("XDG_RUNTIME_DIR") || (display && display[0] == '/');
    if (canConnect || isSet("SDL_VIDEODRIVER")) return;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver != "wayland") drivers.append(drivers.empty() ? "" : ",").append(driver);
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

std::string WrapForBox(std::string_view text) {
    std::string wrapped;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::size_t lineLength = 0;
        for (const std::string& word : Split(paragraph, ' ')) {
            const bool startsLine = lineLength == 0 || lineLength + 1 + word.size() > kBoxLineLength;
            if (lineLength > 0) wrapped += startsLine ? '\n' : ' ';
            lineLength = (startsLine ? 0 : lineLength + 1) + word.size();
            wrapped += word;
        }
        wrapped += '\n';
    }
    wrapped.pop_back();
    return wrapped;
}

/// The display's own words go in brackets, after what the player can make of them.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(fmt::format("{} ({}). Updating the graphics driver may help.", what, SDL_GetError()));
}

}  // namespace

// SDL shows the box from a process of its own, which would stay on the screen if this one were ended meanwhile. So it
// is shown from a child in a process group of its own, which ends the whole group once this process has ended.
void ShowErrorBox(const std::string& title, const std::string& text) {
    const std::string wrapped = WrapForBox(text);
    const auto show = [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapped.c_str(), nullptr); };
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) return show();
    if (child == 0) {
        setpgid(0, 0);
        signal(SIGTERM, [](int) { kill(0, SIGKILL); });
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() == parent) show();
        _exit(EXIT_SUCCESS);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
}

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    LeaveOutWaylandWhenUnreachable();
    if (SDL_Init(SDL_INIT_VIDEO) == 0 && HasDisplay()) return;
    SDL_Quit();
    throw NoDisplay();
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const WindowOptions& options)
    : window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    Graphics::RequestContextAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags));
    if (!window) Fail("The game cannot open a window on this display");
    SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);

    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("The game cannot draw on this display, which offers no OpenGL ES 3.0");
    events = std::make_unique<SdlEvents>(options.mouseActsAsTouch);
}

Window::~Window() = default;

void Window::ConnectToWorld() {
    ProvideService<Clipboard, DesktopClipboard>();
    MeasureScreen();
    MeasureDisplays();
}

void Window::ReadEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) World::Current().RequestQuit();
        if (event.type == SDL_DISPLAYEVENT) MeasureDisplays();
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: MeasureScreen(); break;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                    MeasureDisplays();
                    // The other display may be denser.
                    MeasureScreen();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST: World::Current().SetPaused(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: World::Current().SetPaused(false); break;
            }
        }
        if (const auto translated = events->Translate(event)) Service<Input>().Push(*translated);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
    ApplyWishes();
    // Looking for game pads can take a while, which is better spent with something on the screen.
    if (!std::exchange(hasLookedForPads, true)) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool Window::isMinimized() const { return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::MeasureScreen() {
    glm::ivec2 units;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window.get(), &units.x, &units.y);
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    Service<Screen>().Resize(pixels.x, pixels.y);
    events->SetWindowSize(units, pixels);
}

void Window::MeasureDisplays() {
    Display& display = Service<Display>();
    display.displayCount = std::max(SDL_GetNumVideoDisplays(), 1);
    SDL_DisplayMode mode;
    const bool isKnown = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0;
    if (isKnown && mode.refresh_rate > 0) display.refreshRate = mode.refresh_rate;
}

void Window::ApplyWishes() {
    const Display& display = Service<Display>();
    // A driver that refuses an interval is not asked again; the frame cap still holds.
    if (std::exchange(swapInterval, display.vSyncCount) != display.vSyncCount) SDL_GL_SetSwapInterval(swapInterval);
    SDL_SetRelativeMouseMode(display.isCursorLocked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(display.isCursorVisible ? SDL_ENABLE : SDL_DISABLE);
    display.neverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace reef
