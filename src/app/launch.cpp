#include "app/launch.h"

#include <cstdlib>
#include <exception>

#include "engine/base/log.h"

namespace reef {
namespace {

constexpr char kTitle[] = "Reefspin cannot start";

/// The game's own log file is closed by now, with the game that kept it.
void WriteToLog(const std::filesystem::path& dataFolder, const std::string& text) {
    std::error_code error;
    const bool hasFolder = !dataFolder.empty() && is_directory(dataFolder, error);
    if (hasFolder) Log::SetFile((dataFolder / "reefspin.log").string());
    Log::Error("{}", text);
    if (hasFolder) Log::SetFile({});
}

}  // namespace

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
