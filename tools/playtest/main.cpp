#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/playtest/runner.h"
#include "engine/base/scratch_folder.h"

namespace reef {
namespace {

std::string ReadScript(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read the script");
    return {std::istreambuf_iterator<char>(file), {}};
}

void Play(PlaytestOptions options) {
    const std::string script = ReadScript(options.script);
    std::optional<ScratchFolder> freshFolder;
    WorldOptions& world = options.game.world;
    if (world.dataFolder.empty()) world.dataFolder = freshFolder.emplace().path();
    // Always the same day, so that runs repeat.
    world.startDate = DateTime::Of(2025, 6, 1, 12);

    playtest::Runner runner(options, std::cout);
    runner.Play(script);
    runner.Quit();
}

}  // namespace
}  // namespace reef

int main(int argc, char** argv) {
    reef::PlaytestOptions options;
    if (const auto status = reef::ParseCommandLine(argc, argv, options)) return *status;
    try {
        reef::Play(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << options.script.string() << ": " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
