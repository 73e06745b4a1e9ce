/*
 * Confronts the game with bad data from four sources: its preferences, the player's custom data,
 * the database file and the server's replies. Three of them run as trials whose seed also feeds
 * the `Mutator`, so the number of the seed identifies the damage. With bad preferences the script
 * must still play through, whereas with bad custom data or replies single steps may fail. The
 * database test stands apart and expects the game to refuse to start.
 */
#include <fstream>
#include <iostream>

#include <gmock/gmock.h>

#include "backend/local_server.h"
#include "engine/base/format.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/data_library.h"
#include "engine/services/record_json.h"
#include "game/actors/core/actor_character_data.h"
#include "game/core/player_data/player_info.h"
#include "game/online/client/user.h"
#include "stress/mutator.h"
#include "stress/trial.h"
#include "support/http_peer.h"

namespace reef {
namespace {

using namespace setting_keys;

// Every key listed gets an absurd value in each preferences trial, so a setting that is missing
// here is not put to the test.
constexpr const char* kPreferenceKeys[] = {kMasterVolume,
                                           kActionVolume,
                                           kAmbientVolume,
                                           kSlotsVolume,
                                           kMusicVolume,
                                           kUIVolume,
                                           kActionToggle,
                                           kMusicToggle,
                                           kCameraStyle,
                                           kViewDistance,
                                           kLeftHorizontalSensitivity,
                                           kLeftVerticalSensitivity,
                                           kLeftVerticalInvert,
                                           kRightHorizontalSensitivity,
                                           kRightVerticalSensitivity,
                                           "musicVolume",
                                           "PlayerName",
                                           "UseAutoLogin",
                                           "AimSens",
                                           "Language"};
// Each of these is spoiled in about half of the trials, so that good and bad fields also meet in
// one account.
constexpr const char* kCustomDataKeys[] = {"Coins",
                                           "screenName",
                                           "Inventory",
                                           "spinnovarewards_optIn",
                                           "shark_payLinesIndex",
                                           "shark_betAmountIndex",
                                           "shark_hasOptedToReview",
                                           "shark_hasOptedOutOfFeedback",
                                           "shark_dateOfLastFeedBackOption"};

constexpr std::string_view kOnlineScreens = R"(
    click "Leaderboard Button"
    monkey 2
    explore clickable "Play Button"
    click "Rewards Button"
    monkey 3
    explore clickable "Play Button"
)";
constexpr std::string_view kShortRound = R"(
    hunt 3
    set PlayerManager.actor.character.health 0.01
    wait 4
)";

/// It makes the calls that the game itself does not: mail, friends, news and the like.
std::string DemonstrationScript() {
    const std::string script =
        DataLibrary::Contents(ShippedAssetsFolder().parent_path() / "tests/playthroughs/backend_demo.play");
    // A spoiled reply may keep a condition from ever coming true, so each wait for one becomes a
    // short fixed wait: `until scene MainMenu` turns into `wait 0.2 # scene MainMenu`. The leading
    // newline confines the change to commands at the start of a line.
    return ReplaceAll(ReplaceAll(script, "\nuntil ", "\nwait 0.2 # "), "\nshot ", "\n# ");
}

/// Bad data may bar the way, or be complained of. Each step is tried all the same.
void TryEachStep(playtest::Runner& runner, const std::string& script) {
    runner.Allow("");
    // Played line by line, because an error ends the script that it occurs in. As one script,
    // everything after the first barred step would go untried.
    for (const std::string& step : Split(script, '\n')) {
        try {
            runner.Play(step);
        } catch (const playtest::ScriptError& failure) {
            // Only script errors are forgiven here; any other exception leaves the function and
            // ends the trial.
            std::cout << "Barred: " << failure.what() << std::endl;
        }
    }
    // These faults may have been caught and logged by the game without stopping a step, so the log
    // is searched once all steps are done.
    if (runner.TimesLogged("bad_alloc") > 0) throw std::bad_alloc();
    if (runner.TimesLogged("used an empty") > 0) throw std::logic_error("an empty reference was used");
}

void PlayWithSpoiledPreferences(const PlaytestOptions& options) {
    Mutator mutator(static_cast<int>(options.game.world.seed));
    Json preferences;
    for (const char* key : kPreferenceKeys) preferences.Set(key, mutator.AbsurdValue());
    std::string text = preferences.Dump();
    // In five of six cases the file remains well-formed JSON with unsuitable values, which gets
    // past the parser and reaches the code that uses the settings.
    if (mutator.OneIn(6)) mutator.SpoilBytes(text);
    // Has to be in place before the game starts.
    std::ofstream(options.game.world.dataFolder / "preferences.json") << text;

    playtest::Runner runner(options, std::cerr);
    runner.Allow("has no value that suits its control");
    // Played as a single script without `TryEachStep`, so a step that fails here fails the trial:
    // bad preferences must not keep anyone from a round.
    runner.Play(fmt::format("click \"Guest Button\"\nuntil scene MainMenu{}hunt 2", kDiving));
    if (IsLongForm()) runner.Play("shot spoiled\nmonkey 5");
}

void PlayWithSpoiledCustomData(const PlaytestOptions& options) {
    Mutator mutator(static_cast<int>(options.game.world.seed));
    playtest::Runner runner(options, std::cerr);
    // The account is made with sound data first, as there must be a signed-in user whose data can
    // be spoiled.
    runner.Play(fmt::format("{}{}wait 0.5", kRegistering, kSigningIn));

    // Refers to data inside the running game, so it must not be used after the restart below.
    Json& data = FindComponent<PlayerInfo>()->user->customData;
    for (const char* key : kCustomDataKeys) {
        if (mutator.OneIn(2)) data.Set(key, mutator.AbsurdValue());
    }
    const Json character = ToJson(*LoadAsset<ActorCharacterData>("definitions/shark#Shark"));
    // The character is stored as a text that holds JSON, hence the `Dump`. At a rarity of 12 about
    // one plain value in 12 is replaced, and one object or list in 48, so much of the character
    // stays plausible.
    data.Set(PlayerInfo::CHARACTER_FIELD_KEY, mutator.Spoiled(character, 12).Dump());
    FindComponent<PlayerInfo>()->SaveUser();
    // The wait gives the save time to go through. After the restart, the sign-in has to load the
    // spoiled data as it would any other.
    runner.Play("wait 0.5\nrestart");
    TryEachStep(runner, fmt::format("{}{}{}", kSigningIn, kDiving, kShortRound));
}

void PlayAgainstASpoiledServer(PlaytestOptions options) {
    Mutator mutator(static_cast<int>(options.game.world.seed));
    // The meddler passes the game's requests on through a port.
    const backend::LocalServer server({.opensPort = true});
    // Declared after the server and the mutator, which its handler uses by reference, and so
    // destroyed before them.
    HttpPeer meddler;
    meddler.AnswerWith([&](const PeerRequest& request) {
        // The real server has already carried out the request when its reply is spoiled, so the
        // game may be told of a failure although the change was made.
        PeerReply reply = PassOn(request, server.url());
        // Most go through, or the player would never get past the sign-in.
        if (!mutator.OneIn(4)) return reply;
        // Chooses between heavy and light damage for this reply. At 3, the bytes are spoiled as
        // well in 1 of 6 cases, and the status is changed or the connection dropped in 1 of 12
        // each.
        const int rarity = mutator.AnyOf(std::array{3, 10});
        reply.body = mutator.Spoiled(Json::Parse(reply.body), rarity).Dump();
        // Comes after the `Dump`, so that the body may stop being JSON at all.
        if (mutator.OneIn(2 * rarity)) mutator.SpoilBytes(reply.body);
        if (mutator.OneIn(4 * rarity)) reply.status = mutator.AnyOf(std::array{204, 302, 404, 500});
        reply.hangsUp = mutator.OneIn(4 * rarity);
        return reply;
    });

    options.game.configFile = options.game.world.dataFolder / "servers.yaml";
    // Doubled braces are how fmt writes a single one. Every address names the meddler and none the
    // server itself, so both the backend and the rewards calls pass through the handler above.
    std::ofstream(options.game.configFile) << fmt::format(
        "backend: {{urlRootProduction: '{0}', urlRootStage: '{0}', secretKey: '{1}'}}\n"
        "rewards: {{production_endpoint: '{0}', staging_endpoint: '{0}'}}\n",
        meddler.url(), server.secretKey());
    // Even seeds play the demonstration, with calls that the game does not make, and odd seeds
    // play the game itself.
    const bool isDemonstration = options.game.world.seed % 2 == 0;
    if (isDemonstration) options.game.scene = "BackendDemo";
    playtest::Runner runner(options, std::cerr);
    if (isDemonstration) return TryEachStep(runner, DemonstrationScript());
    TryEachStep(runner, fmt::format("{}{}{}{}{}", kRegistering, kSigningIn, kOnlineScreens, kDiving, kShortRound));
    if (IsLongForm()) TryEachStep(runner, fmt::format("explore clickable \"Play Button\"{}", kOnlineScreens));
}

TEST(SpoiledDeathTest, PreferencesStillLetARoundBePlayed) {
    for (const int seed : Seeds(1)) ExpectToSurvive("preferences", seed, PlayWithSpoiledPreferences);
}

TEST(SpoiledDeathTest, CustomDataGivesAnErrorAtWorst) {
    for (const int seed : Seeds(1)) ExpectToSurvive("custom data", seed, PlayWithSpoiledCustomData);
}

TEST(SpoiledDatabase, IsNamedAndLeftAlone) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "backend.sqlite";
    // An SQLite database begins with a fixed header, which a row of `x` does not have.
    const std::string rubbish(9000, 'x');
    std::ofstream(file) << rubbish;
    // The message must contain the path of the file, so that whoever reads it knows which one is
    // at fault.
    EXPECT_THAT([&] { Game(TrialOptions(folder.path(), 1).game); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(file.string())));
    // The failed start must not have emptied, replaced or repaired the file, since its owner may
    // still want to rescue something from it.
    EXPECT_EQ(DataLibrary::Contents(file), rubbish);
}

TEST(SpoiledDeathTest, RepliesGiveAnErrorAtWorst) {
    for (const int seed : Seeds(2)) ExpectToSurvive("replies", seed, PlayAgainstASpoiledServer);
}

}  // namespace
}  // namespace reef
