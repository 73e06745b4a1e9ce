#pragma once

#include <filesystem>
#include <optional>

#include "app/game.h"

namespace reef {

/// What the command line of `reefspin` asks for.
struct LaunchOptions {
    GameOptions game;
    bool fullscreen = false;
};

/// What the command line of `playtest` asks for.
struct PlaytestOptions {
    GameOptions game;
    std::filesystem::path script;
    std::filesystem::path shotsFolder = ".";
    int framesPerSecond = 60;
    /// Shows every line of the log, not only warnings and errors.
    bool verbose = false;
};

/// Each fills in the options and gives nothing, or gives the status to exit with once it has printed the help,
/// the version or a complaint.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options);
std::optional<int> ParseCommandLine(int argc, const char* const* argv, PlaytestOptions& options);

/// Where the player's files live unless the command line says otherwise. Empty for a user without a home.
std::filesystem::path UserDataFolder();

}  // namespace reef
