/*
 * Checks how settings files, fetched values and terms are layered over one another. The settings
 * come from the shipped folder with a second file on top, and a fetch lays the peer's values over
 * those settings. Restarts of the world separate the cases, and in the last test they show what
 * the data folder remembers. The files are written through temporary streams, which close at the
 * end of their statement, so the text is on disk before it is read.
 */
#include <fstream>

#include "engine/services/localization.h"
#include "engine/services/remote_configuration.h"
#include "engine/services/settings.h"
#include "support/http_peer.h"
#include "support/world_test.h"

namespace reef {
namespace {

using ConfigurationTest = WorldTest;

TEST_F(ConfigurationTest, AnotherFileOverridesOnlyWhatItMentionsAndItsFaultsAreErrors) {
    const ScratchFolder folder;
    const std::filesystem::path file = folder.path() / "mine.yaml";
    std::ofstream(file) << "backend: {secretKey: key}";
    const Settings settings(ShippedAssetsFolder(), file);
    EXPECT_EQ(settings.backend.secretKey, "key");
    EXPECT_EQ(settings.backend.sharedAccountPassword, "guest");

    // The newline puts the fault on the second line, which the message must name as mine.yaml:2.
    // One fault is a key in the wrong case, the other a word where a number belongs.
    for (const char* fault : {"backend: {secretkey: key}", "remoteConfig: {new_player_starting_coins: lots}"}) {
        std::ofstream(file) << "\n" << fault;
        EXPECT_THAT([&] { Settings(ShippedAssetsFolder(), file); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("mine.yaml:2")));
    }
    EXPECT_THROW(Settings(ShippedAssetsFolder(), folder.path() / "missing.yaml"), DataError);
}

TEST_F(ConfigurationTest, EachFetchEndsOnceWithRemoteValuesOverThoseOfTheSettings) {
    HttpPeer peer;
    // No address, a good reply, an error status with a good body, and a body that is no JSON. Just
    // the second changes the coins, and its "25" is text that must still read as the number 25.
    const std::tuple<std::string, PeerReply, ConfigOrigin, int> cases[] = {
        {"", {}, ConfigOrigin::Default, 10000},
        {peer.url(), {R"({"new_player_starting_coins": "25"})"}, ConfigOrigin::Remote, 25},
        {peer.url(), {R"({"new_player_starting_coins": 25})", 500}, ConfigOrigin::Default, 10000},
        {peer.url(), {"<html>"}, ConfigOrigin::Default, 10000},
    };
    for (const auto& [url, reply, origin, coins] : cases) {
        Restart();
        peer.Answer(reply);
        Service<Settings>().remoteConfig.url = url;
        auto& remote = Service<RemoteConfiguration>();
        std::vector<ConfigOrigin> heard;
        remote.Fetch();
        // Added after Fetch and still heard, so the outcome must not be announced within Fetch
        // itself. The three steps leave room for a second announcement, which would break the
        // match with one element.
        remote.fetchCompleted.AddListener(&owner, [&](ConfigOrigin from) { heard.push_back(from); });
        Step(3);
        EXPECT_THAT(heard, testing::ElementsAre(origin)) << reply.body;
        EXPECT_EQ(remote.GetInt("new_player_starting_coins"), coins);
        // No reply mentions this key, so the value of the settings must show through even after a
        // remote success.
        EXPECT_EQ(remote.GetString("production_version"), "1.0.0");
    }
}

TEST_F(ConfigurationTest, TermsComeFromAllFilesAndTheLanguageIsRemembered) {
    const ScratchFolder folder;
    create_directory(folder.path() / "text");
    // The world is restarted on this folder, so it gets a copy of the shipped world.yaml beside
    // the terms.
    std::ofstream(folder.path() / "world.yaml") << std::ifstream(ShippedAssetsFolder() / "world.yaml").rdbuf();
    std::ofstream(folder.path() / "text/a.yaml") << "English: {type: TermTable, terms: {play: Play}}\n"
                                                    "Spanish: {type: TermTable, terms: {play: Jugar}}";
    std::ofstream(folder.path() / "text/b.yaml") << "English: {type: TermTable, terms: {quit: Quit}}";
    const WorldOptions options{.assetsFolder = folder.path(), .dataFolder = folder.path()};
    Restart(options);

    auto& localization = Service<Localization>();
    const EventCounter changes(localization.languageChanged);
    const int version = localization.version();
    EXPECT_EQ(localization.Translate("play"), "Play");
    AllowErrors("Klingon");
    // The second Spanish changes nothing and Klingon has no table, so three calls make one change.
    // Klingon also logs the error allowed above.
    for (const char* language : {"Spanish", "Spanish", "Klingon"}) localization.SetLanguage(language);
    EXPECT_EQ(changes.count, 1);
    EXPECT_GT(localization.version(), version);

    // The same data folder brings Spanish back without SetLanguage. "quit" has no Spanish term and
    // comes out in English, from the other file.
    Restart(options);
    EXPECT_EQ(Service<Localization>().Translate("play"), "Jugar");
    EXPECT_EQ(Service<Localization>().Translate("quit"), "Quit");
    EXPECT_EQ(Service<Localization>().Translate("unknown"), "");
    // Leaves the scratch folder before it goes out of scope.
    Restart();
}

}  // namespace
}  // namespace reef
