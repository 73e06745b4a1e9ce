/*
 * Turns the arguments of the two programs into their option structs with CLI11. Both
 * ParseCommandLine overloads build a parser, add the game options they share and then their own,
 * and hand it to Parse. The parser writes straight into the caller's struct, so a value that the
 * command line leaves out keeps what the struct held before. Parse turns the library's exceptions,
 * which help and version use too, into an exit status.
 */
#include "app/command_line.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/format.h"
#include "game/core/version.h"

namespace reef {
namespace {

void ReadSize(const std::string& text, GameOptions& options) {
    constexpr int kLongestSide = 8192;
    const auto side = [](const std::string& digits) {
        // Zero stands for a refused side: text that is no number, a number below 1, or one above
        // 8192. So 8192 passes and 8193 becomes 0.
        const int pixels = ParseInt(digits).value_or(0);
        return pixels > 0 && pixels <= kLongestSide ? pixels : 0;
    };
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2 || !side(sides[0]) || !side(sides[1])) {
        // A ValidationError is a ParseError, so Parse catches it and prints it like the library's
        // own complaints. The options are still untouched here.
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    options.width = side(sides[0]);
    options.height = side(sides[1]);
}

// The parser keeps references into the options, so they must outlive the parsing.
void AddGameOptions(CLI::App& parser, GameOptions& options) {
    parser.set_version_flag("--version", std::string(kApplicationVersion));
    parser.add_option("--scene", options.scene, "Start in this scene, or in a .yaml scene file")->type_name("NAME");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { ReadSize(text, options); }, "Size of the picture (1280x720)")
        ->type_name("WxH");
    parser.add_flag("--mobile", options.world.mobile, "Behave as on a phone");
    parser.add_option("--config", options.configFile, "Override values of assets/settings.yaml")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    parser.add_option("--data-dir", options.world.dataFolder, "Keep the player's files here")->type_name("DIR");
}

std::optional<int> Parse(CLI::App& parser, int argc, const char* const* argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Prints the help, the version or the complaint; the status is 0 for the first two.
        return parser.exit(error);
    }
}

/// Empty unless the variable holds an absolute path.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : "";
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, LaunchOptions& options) {
    CLI::App parser("A shark, an open ocean, and a slot machine that every kill spins.", "reefspin");
    // Set before parsing, so that --data-dir replaces it. The playtest overload sets no such
    // default.
    options.game.world.dataFolder = UserDataFolder();
    AddGameOptions(parser, options.game);
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    return Parse(parser, argc, argv);
}

std::optional<int> ParseCommandLine(int argc, const char* const* argv, PlaytestOptions& options) {
    CLI::App parser("Plays the game from a script, without a window. See docs/playtest.md.", "playtest");
    parser.add_option("script", options.script, "The script to play")->type_name("FILE")->required();
    AddGameOptions(parser, options.game);
    parser.add_option("--seed", options.game.world.seed, "Seed of all chance (1)")->type_name("N");
    parser.add_option("--fps", options.framesPerSecond, "Frames in a second of game time (60)")
        ->type_name("N")
        ->check(CLI::Range(3, 1000).description(""));
    parser.add_option("--shots", options.shotsFolder, "Write pictures here (.)")->type_name("DIR");
    parser.add_flag("--verbose", options.verbose, "Show the whole log");
    return Parse(parser, argc, argv);
}

// XDG_DATA_HOME comes first; when it is unset, empty or relative, HOME decides. A HOME of
// /home/player gives /home/player/.local/share/reefspin.
std::filesystem::path UserDataFolder() {
    if (const auto data = FolderFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / "reefspin";
    if (const auto home = FolderFromEnvironment("HOME"); !home.empty()) return home / ".local/share/reefspin";
    return {};
}

}  // namespace reef
