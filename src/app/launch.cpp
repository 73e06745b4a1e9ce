#include "app/launch.h"

#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "engine/base/log.h"

namespace reef {
namespace {

constexpr char kTitle[] = "Reefspin cannot start";

bool CanMakeDataFolder(const std::filesystem::path& folder) {
    try {
        MakeDataFolder(folder);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// The game's own log file is closed by now, with the game that kept it, or was never opened.
void WriteToLog(const std::filesystem::path& dataFolder, const std::string& text) {
    const bool hasFolder = !dataFolder.empty() && CanMakeDataFolder(dataFolder);
    if (hasFolder) Log::SetFile((dataFolder / "reefspin.log").string());
    Log::Error("{}", text);
    if (hasFolder) Log::SetFile({});
}

}  // namespace

void MakeDataFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (!error) return;
    throw std::runtime_error(
        fmt::format("The game keeps your files in {}, but cannot make that folder ({}). Make sure "
                    "that you may write there, or give the game another folder with --data-dir.",
                    folder.string(), error.message()));
}

int RunReportingFailure(const std::filesystem::path& dataFolder, const std::function<void()>& play,
                        const FailureNotice& notice) {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        WriteToLog(dataFolder, failure.what());
        notice(kTitle, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace reef
