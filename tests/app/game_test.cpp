/*
 * Checks which server addresses a game ends up with, which ports it opens and which window sizes
 * the command line takes. The first test rewrites one configuration file between games, each
 * destroyed before the next starts. `ListeningPorts` matches the sockets this process holds
 * against the system's tables of TCP connections.
 */
#include "app/game.h"

#include <fstream>
#include <set>
#include <sstream>

#include <gmock/gmock.h>
#include <httplib.h>

#include "app/command_line.h"
#include "backend/local_server.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/data_files.h"
#include "engine/services/settings.h"

namespace reef {
namespace {

namespace fs = std::filesystem;

TEST(GameTest, OnlyAServerWithoutAnAddressIsServedLocally) {
    const ScratchFolder folder;
    const GameOptions options{.configFile = folder.path() / "config.yaml"};

    // The stream is a temporary, so the file is written out and closed before the game reads it.
    // One address is enough to keep the backend from being served locally: the other stays empty.
    std::ofstream(options.configFile) << "backend: {urlRootStage: 'https://accounts.example/', secretKey: theirs}";
    {
        Game game(options);
        EXPECT_EQ(Service<Settings>().backend.urlRootProduction, "");
        EXPECT_EQ(Service<Settings>().backend.secretKey, "theirs");
        EXPECT_THAT(Service<Settings>().rewards.production_endpoint, testing::StartsWith("http://"));
    }

    std::ofstream(options.configFile) << "rewards: {production_endpoint: 'https://rewards.example/'}";
    {
        Game game(options);
        EXPECT_THAT(Service<Settings>().backend.urlRootStage, testing::StartsWith("http://"));
        EXPECT_NE(Service<Settings>().backend.secretKey, "");
        EXPECT_EQ(Service<Settings>().rewards.staging_endpoint, "");
    }

    // The key is misspelt on purpose: an unknown key has to stop the game, not be passed over.
    std::ofstream(options.configFile) << "rewards: {production_endpiont: ''}";
    EXPECT_THROW(Game{options}, DataError);
}

/// The TCP ports that this process listens on, whatever their address.
std::set<int> ListeningPorts() {
    std::set<std::string> sockets;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(entry.path(), error).string();
        // "socket:[" has 8 characters and "]" one more: "socket:[12345]" has 14, so 5 are taken
        // from the eighth on, "12345".
        if (!error && target.starts_with("socket:[")) sockets.insert(target.substr(8, target.size() - 9));
    }
    std::set<int> ports;
    // These tables also list the sockets of other processes, hence the match by inode below.
    for (const char* table : {"/proc/self/net/tcp", "/proc/self/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retries, user, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retries >> user >> timeout >> inode;
            constexpr char kListening[] = "0A";
            if (state == kListening && sockets.contains(inode)) {
                // The port follows the colon in hexadecimal: "0100007F:1F90" gives 8080.
                ports.insert(std::stoi(local.substr(local.find(':') + 1), nullptr, 16));
            }
        }
    }
    return ports;
}

// Any user of the machine may connect to a port, and the rewards calls carry no signature.
TEST(GameTest, TheGamesOwnServerListensOnNoPortButOneThatAsksForAPortGetsIt) {
    // The test process may already listen somewhere, so the game is held to adding nothing.
    const std::set<int> before = ListeningPorts();
    {
        Game game(GameOptions{});
        game.Start();
        game.world().Step(1 / 60.0f);
        EXPECT_EQ(ListeningPorts(), before);
    }

    // Shows too that `ListeningPorts` can see a port, without which the check above would prove
    // little.
    const backend::LocalServer loaded({.opensPort = true});
    EXPECT_THAT(ListeningPorts(), testing::Contains(loaded.port()));
    httplib::Client client(fmt::format("http://127.0.0.1:{}", loaded.port()));
    EXPECT_EQ(client.Get("/api/v1/getcurrentleaderboardid")->status, 200);
}

TEST(CommandLineTest, TakesOnlySizesThatCanBeDrawn) {
    LaunchOptions options;
    const auto accepts = [&](const char* size) {
        const char* const words[] = {"reefspin", "--size", size};
        return !ParseCommandLine(3, words, options);
    };
    testing::internal::CaptureStderr();
    for (const char* size : {"800", "0x600", "800x-1", "800x600x2", "99999x600", "axb"}) EXPECT_FALSE(accepts(size));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("such as 1280x720"));
    EXPECT_TRUE(accepts("800x600"));
    EXPECT_EQ(std::pair(options.game.width, options.game.height), std::pair(800, 600));
}

}  // namespace
}  // namespace reef
