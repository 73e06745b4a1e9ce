// Whatever the game shows can be read: no text over another, none over the reticle, and no stray button over the
// controls of the screen below a dialog.

#include <iostream>

#include "app/playtest/runner.h"
#include "support/screen_audit.h"
#include "support/world_test.h"

namespace reef {
namespace {

struct Screen {
    int width;
    int height;
    bool mobile;
};

class ReadableScreensTest : public testing::TestWithParam<Screen> {
protected:
    playtest::Runner& Launch(std::string scene) {
        PlaytestOptions options;
        options.game.scene = std::move(scene);
        options.game.world.dataFolder = dataFolder.path();
        options.game.world.seed = 3;
        options.game.world.mobile = GetParam().mobile;
        options.game.width = GetParam().width;
        options.game.height = GetParam().height;
        runner.emplace(options, std::cerr);
        runner->Launch();
        return *runner;
    }

    ScratchFolder dataFolder;
    std::optional<playtest::Runner> runner;
};

INSTANTIATE_TEST_SUITE_P(Sizes, ReadableScreensTest,
                         testing::Values(Screen{1280, 720, false}, Screen{2400, 1080, true}),
                         [](const auto& info) { return info.param.mobile ? "Phone" : "Desktop"; });

TEST_P(ReadableScreensTest, NoDialogOfTheMenusLeavesAButtonOverTheControlsBelowIt) {
    playtest::Runner& game = Launch("SignIn");
    std::vector<std::string> strays;
    const auto check = [&](std::string_view step) {
        game.Play(step);
        game.RunFor(0.5);
        for (const std::string& stray : ControlsOverControls()) strays.push_back(std::string(step) + ": " + stray);
    };
    for (const std::string_view step : {
             "until clickable \"Guest Button\"",
             "click \"Register Button\"",
             "click \"Register Back Button\"",
             "click \"Forgot Password Button\"",
             "click \"Reset Close Button\"",
             "click \"Privacy Button\"",
             "click \"Privacy Close Button\"",
             "click \"Guest Button\"\nuntil scene MainMenu",
             "click \"Account Button\"",
             "click \"Account Close Button\"",
             "click \"Tools/Privacy Button\"",
             "click \"Main Menu/Privacy Close Button\"",
             "click \"Leaderboard Button\"",
             "click \"Leaderboard Close Button\"",
             "click \"How To Play Button\"",
             "click \"How To Play Close Button\"",
             "click \"Settings Button\"",
             "click \"Settings Close Button\"",
             "click \"Play Button\"",
             "click \"Close Bet Button\"",
             "click \"Sign Out Button\"",
             "click \"No Button\"",
         }) {
        check(step);
    }
    EXPECT_THAT(strays, testing::IsEmpty());
}

}  // namespace
}  // namespace reef
