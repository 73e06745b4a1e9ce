#include <iostream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/services/web_client.h"
#include "stress/trial.h"

namespace reef {
namespace {

/// Where the monkey is let loose, and the way back that must be open when it has done.
struct Enclosure {
    std::string scene;
    std::string wayIn;
    std::string wayBack;
};

const std::string kBackToTheMenu = R"(explore clickable "Play Button" within 120)";

const Enclosure kEnclosures[] = {
    {"Boot", "", kBackToTheMenu},
    {"SignIn", fmt::format("{}{}", kRegistering, kSigningIn), kBackToTheMenu},
    {"SignIn", fmt::format("{}{}{}hunt 4", kRegistering, kSigningIn, kDiving), kBackToTheMenu},
    {"SlotDemo", "", R"(explore clickable "Sample Button" within 120)"},
    {"BackendDemo", "", R"(explore clickable "Login Panel/Submit" within 120)"},
    {"MainMenu", "", kBackToTheMenu},
    {"Ocean", "wait 1\nset PlayerManager.actor.character.health 0.01", kBackToTheMenu},
};

TEST(MonkeyDeathTest, BreaksNothingAndLeavesAWayBack) {
    const int count = std::size(kEnclosures);
    for (const int seed : Seeds(count)) {
        const Enclosure& enclosure = kEnclosures[seed % count];
        const auto trial = [&](PlaytestOptions options) {
            options.game.scene = enclosure.scene;
            options.game.world.mobile = seed % 2 == 0;
            playtest::Runner runner(options, std::cerr);
            runner.Play(enclosure.wayIn);
            // Replies then take some frames, as those of a distant server do; but the run does not repeat.
            if (IsLongForm() && seed % 3 == 0) Service<WebClient>().waitsForLoopback = false;
            for (int bouts = IsLongForm() ? 2 : 1; bouts > 0; --bouts) {
                runner.Play(IsLongForm() ? "monkey 30\nshot monkey" : "monkey 10");
                runner.Play(enclosure.wayBack);
            }
            runner.Quit();
        };
        ExpectToSurvive(enclosure.scene, seed, trial);
    }
}

}  // namespace
}  // namespace reef
