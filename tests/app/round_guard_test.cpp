#include "app/round_guard.h"

#include <fstream>
#include <iostream>

#include <gmock/gmock.h>

#include "app/playtest/runner.h"
#include "engine/base/scratch_folder.h"
#include "engine/services/text_file.h"

namespace reef {
namespace {

namespace fs = std::filesystem;

/// Plays a script on a copy of the shipped assets whose ocean scene ends before `cut`, or is `cut` itself when that
/// is not found in it; throws for a step that fails. A whole round is left alone, as every playthrough shows.
void PlayWithOceanCut(const std::string& cut, std::string_view script) {
    const ScratchFolder folder;
    PlaytestOptions options;
    options.game.world.dataFolder = folder.path() / "data";
    options.game.world.assetsFolder = folder.path() / "assets";
    fs::copy(ShippedAssetsFolder(), options.game.world.assetsFolder, fs::copy_options::recursive);
    const fs::path ocean = options.game.world.assetsFolder / "scenes/ocean.yaml";
    const std::string scene = TextOfFile(ocean);
    const std::size_t end = scene.find(cut);
    std::ofstream(ocean, std::ios::trunc) << (end == std::string::npos ? cut : scene.substr(0, end));

    playtest::Runner runner(options, std::cerr);
    runner.Play(script);
    runner.Quit();
}

TEST(RoundGuardTest, ARoundThatCannotBePlayedEndsInTheMainMenuWithAnError) {
    // The error quotes the word, which once was searched in a way whose depth grew with its length.
    const std::string longWord = "objects:\n  - {name: Long, position: [" + std::string(100'000, 'x') + ", 0, 0]}\n";
    const struct {
        const char* damage;
        const char* cut;
        const char* logged;
        const char* told;
    } cases[] = {
        {"no shark, camera or way out", "  - template: templates/player/camera",
         "lacks a PlayerController, a main Camera, a PauseMenu", "files are damaged. Install"},
        {"no game manager", "  - name: Game Manager", "lacks a GameManager", "files are damaged. Install"},
        {"not a scene", "objects:\n  - {name: Cut short\n",
         "scenes/ocean.yaml:", "files are damaged. The first fault is at line 3 of scenes/ocean.yaml. Install"},
        {"a long word", longWord.c_str(), "expected a number", "The first fault is at line 2 of scenes/ocean.yaml"},
    };
    for (const auto& [damage, cut, logged, told] : cases) {
        SCOPED_TRACE(damage);
        EXPECT_NO_THROW(PlayWithOceanCut(cut, fmt::format(R"(
            allow "{0}"
            start MainMenu
            until scene MainMenu
            call SceneLoader.LoadSceneByIndex 5
            until logged "{0}"
            until scene MainMenu within 10
            until Text@"Dialog Body".text contains "{1}"
            click "OK Button"
            click "Play Button"
        )",
                                                          logged, told)));
    }
}

}  // namespace
}  // namespace reef
