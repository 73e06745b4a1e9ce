/*
 * Plays the game on damaged copies of its own data files. The shipped texts are read once, and for
 * each seed a copy is spoiled in the files that the chosen scene can reach, written to the trial's
 * folder and played. A `std::runtime_error` counts as a proper refusal of bad data, while running
 * out of memory does not.
 */
#include <algorithm>
#include <fstream>
#include <iostream>
#include <map>

#include <gtest/gtest.h>

#include "engine/audio/audio_system.h"
#include "engine/scene/data_library.h"
#include "stress/mutator.h"
#include "stress/trial.h"

namespace reef {
namespace {

/// The texts of data files, by their paths below assets/ without the ending.
using Files = std::map<std::string, std::string>;

Files ShippedFiles() {
    const World world;
    Files files;
    for (const std::string& path : ListDataFiles("")) {
        files[path] = DataLibrary::Contents(ShippedAssetsFolder() / (path + ".yaml"));
    }
    return files;
}

/// The scene's file, the files that every scene reads, and all that they name.
std::vector<std::string> FilesUsedBy(const std::string& scene, const Files& files) {
    std::vector<std::string> used = {scene, "theme", "definitions/controls", "definitions/physics", "text/menus"};
    // Goes by index because the list grows within the loop, and a range-based loop would be left
    // with invalid iterators. Files added here are searched in their turn.
    for (std::size_t i = 0; i < used.size(); ++i) {
        for (const auto& [path, text] : files) {
            // Only paths with a slash count, since a bare name such as `theme` may also occur as
            // an ordinary word or key.
            const bool isNamed =
                path.find('/') != std::string::npos && files.at(used[i]).find(path) != std::string::npos;
            // Without the check for duplicates, two files that name each other would be added for
            // ever.
            if (isNamed && std::ranges::count(used, path) == 0) used.push_back(path);
        }
    }
    return used;
}

void Spoil(Files& files, const std::vector<std::string>& victims, Mutator& mutator) {
    // A file that does not load tries little of the game, so what is likely to do that comes alone.
    const bool keepsItsShape = mutator.OneIn(2);
    for (int edits = keepsItsShape ? mutator.AnyOf(std::array{10, 30, 60}) : 1; edits > 0; --edits) {
        const std::string path = mutator.AnyOf(victims);
        // The path goes in first because the mutator appends the changed line itself, which makes
        // entries of the form `path: line`.
        mutator.changes += path + ": ";
        if (keepsItsShape) {
            mutator.SpoilNumber(files[path]);
        } else if (mutator.OneIn(8)) {
            mutator.SpoilBytes(files[path]);
        } else {
            mutator.SpoilStructure(files[path]);
        }
    }
}

void PlayWith(const Files& files, PlaytestOptions options) {
    // Lies inside the trial's own data folder, so the shipped files stay as they are. The whole
    // set is written there, spoiled or not.
    options.game.world.assetsFolder = options.game.world.dataFolder / "assets";
    for (const auto& [path, text] : files) {
        const std::filesystem::path file = options.game.world.assetsFolder / (path + ".yaml");
        create_directories(file.parent_path());
        // The temporary stream closes at the end of the statement, so each file is complete before
        // the game starts.
        std::ofstream(file) << text;
    }

    options.game.width = 320;
    options.game.height = 180;
    playtest::Runner runner(options, std::cerr);
    runner.Allow("");
    try {
        runner.Launch();
        Service<AudioSystem>().OpenLoopback();
        runner.Play(IsLongForm() ? "hunt 8\nshot spoiled\nmonkey 3" : "hunt 1\nmonkey 1");
    } catch (const std::runtime_error& refusal) {
        std::cout << "Refused: " << refusal.what() << std::endl;
    }
    // The game may have caught and logged the failure and gone on. It is thrown again here,
    // outside the `try`, so that it does not pass for a refusal.
    if (runner.TimesLogged("bad_alloc") > 0) throw std::bad_alloc();
}

TEST(SpoiledDeathTest, FilesGiveAnErrorAtWorst) {
    const std::pair<std::string, std::string> scenes[] = {{"Ocean", "scenes/ocean"},
                                                          {"MainMenu", "scenes/main_menu"},
                                                          {"SlotDemo", "scenes/slot_demo"},
                                                          {"Ocean", "scenes/ocean"},
                                                          {"SignIn", "scenes/sign_in"}};
    const Files shipped = ShippedFiles();
    for (const int seed : Seeds(5)) {
        // Ocean is listed twice and so gets two of every five consecutive seeds.
        const auto& [scene, sceneFile] = scenes[seed % std::size(scenes)];
        Mutator mutator(seed);
        Files files = shipped;
        // Must be finished before the message below is built, which carries the list of changes to
        // whoever reads a failure.
        Spoil(files, FilesUsedBy(sceneFile, shipped), mutator);
        const auto trial = [&](PlaytestOptions options) {
            options.game.scene = scene;
            PlayWith(files, options);
        };
        ExpectToSurvive(scene + "\n" + mutator.changes, seed, trial);
    }
}

}  // namespace
}  // namespace reef
