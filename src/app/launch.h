#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace reef {

/// Shows the player why the game has stopped, in a window; it returns once they have read it.
using FailureNotice = std::function<void(const std::string& title, const std::string& text)>;

/// Makes the folder of the player's files unless it is there, for them alone. Throws a `std::runtime_error` fit to show
/// to the player when it cannot.
void MakeDataFolder(const std::filesystem::path& folder);

/// Runs the game, and when an error stops it, tells the player: in the log of the data folder, on the terminal and
/// through `notice`. Gives the status to exit with.
int RunReportingFailure(const std::filesystem::path& dataFolder, const std::function<void()>& play,
                        const FailureNotice& notice);

}  // namespace reef
