#include "app/game.h"

#include <fstream>

#include <gmock/gmock.h>

#include "app/command_line.h"
#include "engine/base/scratch_folder.h"
#include "engine/scene/data_files.h"
#include "engine/services/settings.h"

namespace reef {
namespace {

TEST(GameTest, OnlyAServerWithoutAnAddressIsServedLocally) {
    const ScratchFolder folder;
    const GameOptions options{.configFile = folder.path() / "config.yaml"};

    std::ofstream(options.configFile) << "backend: {urlRootStage: 'https://accounts.example/', secretKey: theirs}";
    {
        Game game(options);
        EXPECT_EQ(Service<Settings>().backend.urlRootProduction, "");
        EXPECT_EQ(Service<Settings>().backend.secretKey, "theirs");
        EXPECT_THAT(Service<Settings>().rewards.production_endpoint, testing::StartsWith("http://127.0.0.1:"));
    }

    std::ofstream(options.configFile) << "rewards: {production_endpoint: 'https://rewards.example/'}";
    {
        Game game(options);
        EXPECT_THAT(Service<Settings>().backend.urlRootStage, testing::StartsWith("http://127.0.0.1:"));
        EXPECT_NE(Service<Settings>().backend.secretKey, "");
        EXPECT_EQ(Service<Settings>().rewards.staging_endpoint, "");
    }

    std::ofstream(options.configFile) << "rewards: {production_endpiont: ''}";
    EXPECT_THROW(Game{options}, DataError);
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
