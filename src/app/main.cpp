/*
 * Runs the game in a window: main parses the command line and calls Play under
 * RunReportingFailure, which holds the data folder's lock and reports what goes wrong. Play opens
 * the window, builds the game, connects the two and starts the first scene, then RunFrames loops
 * until the world is asked to quit. The lock that Game takes for itself is shared with the one
 * already held in this process.
 */
#include <algorithm>
#include <cstdlib>
#include <random>
#include <utility>

#include "app/asset_manifest.h"
#include "app/command_line.h"
#include "app/game.h"
#include "app/launch.h"
#include "engine/audio/audio_system.h"
#include "engine/input/display.h"
#include "engine/input/frame_pacer.h"
#include "engine/input/window.h"
#include "engine/render/graphics.h"

namespace reef {
namespace {

/// Turning and hunger count frames, so a faster machine must not run more of them.
constexpr int kFrameCap = 60;

// A wish of 30 gives 30, 144 gives 60, and zero or less gives 60. It is asked anew for each frame,
// so a change counts from the next one.
int FrameRate() {
    const int wanted = Service<Display>().targetFrameRate;
    return wanted > 0 ? std::min(wanted, kFrameCap) : kFrameCap;
}

void RunFrames(World& world, Window& window) {
    FramePacer pacer;
    bool isMinimized = false;
    while (!world.isQuitRequested()) {
        const float seconds = pacer.WaitForFrame(FrameRate());
        window.ReadEvents();
        const bool wasMinimized = std::exchange(isMinimized, window.isMinimized());
        if (isMinimized != wasMinimized) Service<AudioSystem>().SetSuspended(isMinimized);
        // The world stands still while minimized, but the loop still waits for its frame and reads
        // events, so it notices the window coming back without spinning.
        if (isMinimized) continue;
        world.Step(seconds);
        window.Present();
    }
}

void Play(LaunchOptions options) {
    options.game.world.deterministic = false;
    options.game.world.seed = std::random_device()();
    options.game.assetManifest = ShippedAssetManifest();

    // Declared before the game, so the window is destroyed after it.
    Window window({.title = "Reefspin",
                   .width = options.game.width,
                   .height = options.game.height,
                   .fullscreen = options.fullscreen,
                   .mouseActsAsTouch = options.game.world.mobile});
    Game game(options.game);
    window.ConnectToWorld();
    OnPhase(Phase::Drawing, [&graphics = Service<Graphics>()] { graphics.DrawToWindow(); });
    Service<AudioSystem>().OpenSpeakers();
    game.Start();
    RunFrames(game.world(), window);
}

}  // namespace
}  // namespace reef

int main(int argc, char** argv) {
    reef::LaunchOptions options;
    if (const auto status = reef::ParseCommandLine(argc, argv, options)) return *status;
    bool hasDisplay = true;
    const auto play = [&] {
        try {
            reef::Play(options);
        } catch (const reef::NoDisplay&) {
            // Noted and thrown on, so that the failure is still logged while the notice below
            // opens no box.
            hasDisplay = false;
            throw;
        }
    };
    return reef::RunReportingFailure(options.game.world.dataFolder, play,
                                     [&](const std::string& title, const std::string& text) {
                                         if (hasDisplay) reef::ShowErrorBox(title, text);
                                     });
}
