#include "app/scene_guard.h"

#include <fstream>
#include <functional>
#include <iostream>

#include <gmock/gmock.h>

#include "app/playtest/runner.h"
#include "engine/base/scratch_folder.h"
#include "engine/services/text_file.h"

namespace reef {
namespace {

namespace fs = std::filesystem;
using Edit = std::function<std::string(const std::string&)>;

/// The file ends before `cut`, or is `cut` itself when that is not found in it.
Edit CutAt(std::string cut) {
    return [cut](const std::string& text) {
        const std::size_t end = text.find(cut);
        return end == std::string::npos ? cut : text.substr(0, end);
    };
}

Edit Replace(std::string from, std::string to) {
    return [from, to](std::string text) {
        const std::size_t at = text.find(from);
        if (at == std::string::npos) throw std::logic_error("the file has no " + from);
        return text.replace(at, from.size(), to);
    };
}

/// Plays a script on a copy of the shipped assets with each file edited; throws for a step that fails. A whole round
/// is left alone, as every playthrough shows.
void PlayWithDamage(const std::vector<std::pair<std::string, Edit>>& damage, std::string_view script) {
    const ScratchFolder folder;
    PlaytestOptions options;
    options.game.world.dataFolder = folder.path() / "data";
    options.game.world.assetsFolder = folder.path() / "assets";
    fs::copy(ShippedAssetsFolder(), options.game.world.assetsFolder, fs::copy_options::recursive);
    for (const auto& [file, edit] : damage) {
        const fs::path damaged = options.game.world.assetsFolder / file;
        const std::string text = edit(TextOfFile(damaged));
        std::ofstream(damaged, std::ios::trunc) << text;
    }

    playtest::Runner runner(options, std::cerr);
    runner.Play(script);
    runner.Quit();
}

void PlayWithDamage(const std::string& file, const Edit& edit, std::string_view script) {
    PlayWithDamage({{file, edit}}, script);
}

// From the menu, as a player goes: the bet that was chosen must not stay open over the menu that comes back.
constexpr char kRound[] = R"-(
    allow "{0}"
    start MainMenu
    until scene MainMenu
    click "Play Button"
    click "Dive Button"
    until logged "{0}"
    until scene MainMenu within 10
    until Text@"Dialog Body".text contains "{1}"
    expect gone "Betting Dialog(Clone)"
    click "OK Button"
    click "Play Button"
    click "Close Bet Button"
)-";

TEST(SceneGuardTest, ARoundThatCannotBePlayedEndsInAFreshMainMenuWithAnError) {
    // The error quotes the word, which once was searched in a way whose depth grew with its length.
    const std::string longWord = "objects:\n  - {name: Long, position: [" + std::string(100'000, 'x') + ", 0, 0]}\n";
    const struct {
        const char* damage;
        const char* file;
        Edit edit;
        const char* logged;
        const char* told;
    } cases[] = {
        {"no shark, camera or way out", "scenes/ocean.yaml", CutAt("  - template: templates/player/camera"),
         "lacks a PlayerController, a main Camera, a PauseMenu", "files are damaged. Install"},
        {"no game manager", "scenes/ocean.yaml", CutAt("  - name: Game Manager"), "lacks a GameManager",
         "files are damaged. Install"},
        {"not a scene", "scenes/ocean.yaml", CutAt("objects:\n  - {name: Cut short\n"),
         "scenes/ocean.yaml:", "files are damaged. The first fault is at line 3 of scenes/ocean.yaml. Install"},
        {"a long word", "scenes/ocean.yaml", CutAt(longWord), "expected a number",
         "The first fault is at line 2 of scenes/ocean.yaml"},
        {"a reel strip too short", "templates/slots/reef_machine.yaml", Replace("Shark, Turtle]", "Shark]"),
         "layout.strips.0 has 29 symbols", "The first fault is at line 65 of templates/slots/reef_machine.yaml"},
        // Found only when the machine is laid out, once the round has begun.
        {"no default symbol", "templates/slots/reef_machine.yaml", Replace("defaultSymbol: Shell", "defaultSymbol: ~"),
         "the machine's skin has no default symbol", "files are damaged."},
    };
    for (const auto& [damage, file, edit, logged, told] : cases) {
        SCOPED_TRACE(damage);
        EXPECT_NO_THROW(PlayWithDamage(file, edit, fmt::format(fmt::runtime(kRound), logged, told)));
    }
}

// The machine is laid out, and fails, while the round's scene is made, before it comes in; the round lacks its pause
// menu too. The menu that the round went back to is not watched as a round, nor made a second time under the player.
TEST(SceneGuardTest, ARoundThatFailsAsItIsMadeIsLeftOnce) {
    const std::vector<std::pair<std::string, Edit>> damage = {
        {"templates/slots/parts/machine.yaml", Replace("autoActivate: false", "autoActivate: true")},
        {"templates/slots/reef_machine.yaml", Replace("defaultSymbol: Shell", "defaultSymbol: ~")},
        {"templates/hud/hud.yaml", Replace(R"(  - name: Pause
    components:
      PauseMenu:
        screenPrefab: templates/hud/pause_menu
        pausedSnapshot: sounds/mixer#Paused
        normalSnapshot: sounds/mixer#Normal
)",
                                           "")},
    };
    EXPECT_NO_THROW(PlayWithDamage(damage, R"-(
        allow "the machine's skin has no default symbol"
        start MainMenu
        until scene MainMenu
        click "Play Button"
        click "Dive Button"
        until logged "the machine's skin has no default symbol"
        until scene MainMenu within 10
        until Text@"Dialog Body".text contains "files are damaged."
        click "OK Button"
        click "Play Button"
        wait 10
        expect object "Betting Dialog(Clone)"
    )-"));
}

// Nothing sound is left to go back to: the player reads why, in the language chosen, and the game closes.
constexpr char kOtherScene[] = R"(
    allow "{0}"
    start {1}
    {2}
    until Text@"Dialog Body".text contains "{3}" within 60
    expect Text@"Dialog Body".text contains "{4}"
    click "OK Button"
    until quit within 1
)";

TEST(SceneGuardTest, AnyOtherSceneThatCannotBeMadeIsToldAndTheGameCloses) {
    const struct {
        const char* scene;
        const char* file;
        Edit edit;
        const char* startIn;
        const char* steps;
        const char* place;
        const char* closes;
    } cases[] = {
        {"the main menu", "templates/world/seascape.yaml", Replace("rimWidth: 56", "rimWidth: -56"), "SignIn",
         R"(click "Guest Button")", "line 28 of templates/world/seascape.yaml", "OK closes the game"},
        {"the main menu's summary", "templates/menus/summary.yaml",
         Replace("summaryFieldDelay: 0.7", "summaryFieldDelay: lots"), "SignIn",
         R"(click "Language Selector"
            click "Español"
            click "Guest Button")",
         "línea 16 de templates/menus/summary.yaml", "Aceptar cierra el juego"},
        // The intro has no dialogs of its own.
        {"the sign-in", "scenes/sign_in.yaml", Replace("position: [-24, -20]", "position: [-24, lots]"), "Intro", "",
         "line 19 of scenes/sign_in.yaml", "OK closes the game"},
    };
    for (const auto& [scene, file, edit, startIn, steps, place, closes] : cases) {
        SCOPED_TRACE(scene);
        const std::string script = fmt::format(fmt::runtime(kOtherScene), file, startIn, steps, place, closes);
        EXPECT_NO_THROW(PlayWithDamage(file, edit, script));
    }
}

TEST(SceneGuardTest, AFirstSceneThatCannotBeMadeStopsTheLaunchWithThePlace) {
    const struct {
        const char* scene;
        const char* file;
        const char* from;
        const char* to;
        const char* place;
    } cases[] = {
        {"Boot", "templates/services/scene_loader.yaml", "fadeTime: 0.05", "fadeTime: lots",
         "line 8 of templates/services/scene_loader.yaml"},
        {"SlotDemo", "scenes/slot_demo.yaml", "objects:", "objects: 3", "line 3 of scenes/slot_demo.yaml"},
    };
    for (const auto& [scene, file, from, to, place] : cases) {
        SCOPED_TRACE(scene);
        const std::string script = fmt::format("allow \"{}\"\nstart {}\n", file, scene);
        EXPECT_THAT([&] { PlayWithDamage(file, Replace(from, to), script); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(place)));
    }
}

}  // namespace
}  // namespace reef
