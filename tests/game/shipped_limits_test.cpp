#include <fmt/core.h>

#include "engine/scene/data_files.h"
#include "engine/scene/data_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"
#include "support/world_test.h"

namespace reef {
namespace {

/// A value of a shipped file set outside what its field may hold, and what the refusal must say.
struct Spoiled {
    const char* file;
    const char* original;
    const char* spoiled;
    const char* problem;
};

// Each row changes one value in a copy of a shipped file, and the refusal names that file and the line of the value.
const Spoiled kSpoiled[] = {
    // The screens, the machine and the accounts.
    {"templates/slots/casino", "givingWayAlpha: 0.3", "givingWayAlpha: 1.3",
     "givingWayAlpha is 1.3, but it has to be from 0 to 1"},
    {"templates/effects/damage_number", "leastSeconds: 0.3", "leastSeconds: -0.3",
     "leastSeconds is -0.3, but it has to be at least 0"},
    {"templates/effects/damage_number", "duration: 0.6", "duration: -0.6",
     "duration is -0.6, but it has to be at least 0"},
    {"templates/hud/vitality_bar", "fadeOutTime: 0.4", "fadeOutTime: -0.4",
     "fadeOutTime is -0.4, but it has to be at least 0"},
    {"templates/hud/pause_menu", "transitionTime: 0.12", "transitionTime: -0.12",
     "transitionTime is -0.12, but it has to be at least 0"},
    {"templates/menus/credits", "ScrollDelay: 1.5", "ScrollDelay: -1.5",
     "ScrollDelay is -1.5, but it has to be at least 0"},
    {"templates/menus/summary", "countSpeed: 3000", "countSpeed: -3000",
     "countSpeed is -3000, but it has to be at least 0"},
    {"templates/services/scene_loader", "fadeTime: 0.05", "fadeTime: -0.05",
     "fadeTime is -0.05, but it has to be at least 0"},
    {"scenes/intro", "FadeInSpeed: 0.12", "FadeInSpeed: -0.12", "FadeInSpeed is -0.12, but it has to be at least 0"},
    {"scenes/splash", "fadeInTime: 0.35", "fadeInTime: -0.35", "fadeInTime is -0.35, but it has to be at least 0"},
    {"templates/creatures/torpedo", "Lifetime: 0.8", "Lifetime: -0.8", "Lifetime is -0.8, but it has to be at least 0"},
    {"templates/rewards/rating_prompt", "quickTimerSeconds: 1", "quickTimerSeconds: -1",
     "quickTimerSeconds is -1, but it has to be at least 0"},
    {"templates/rewards/video_offer",
     "buttons: [First Tier/Watch Button, Second Tier/Watch Button, Third Tier/Watch Button]", "buttons: []",
     "buttons is empty, but it needs at least one entry"},
    {"templates/rewards/video_offer", "rewardDelay: 0.2", "rewardDelay: -0.2",
     "rewardDelay is -0.2, but it has to be at least 0"},
    {"templates/slots/betting_dialog", "loadSceneIndex: 5", "loadSceneIndex: -5",
     "loadSceneIndex is -5, but it has to be at least 0"},
    {"templates/slots/parts/machine", "reelAccelerateTime: 0.2", "reelAccelerateTime: -0.2",
     "reelAccelerateTime is -0.2, but it has to be at least 0"},
    {"templates/slots/parts/machine", "iconDuration: 0.6", "iconDuration: -0.6",
     "iconDuration is -0.6, but it has to be at least 0"},
    {"templates/slots/parts/machine", "ifChainsAtLeast: 4", "ifChainsAtLeast: -4",
     "ifChainsAtLeast is -4, but it has to be at least 0"},
    {"templates/slots/parts/machine", "sizeSymbol: 144", "sizeSymbol: -144",
     "sizeSymbol is -144, but each of its numbers has to be at least 0"},
    {"templates/slots/parts/machine", "LineThickness: 26", "LineThickness: -26",
     "LineThickness is -26, but it has to be at least 0"},
    {"templates/slots/parts/symbol", "minCountPerReel: 1", "minCountPerReel: -1",
     "minCountPerReel is -1, but it has to be at least 0"},
    {"templates/slots/reef_machine", "weight: 7", "weight: -7", "frequency is -7, but it has to be at least 0"},
    {"templates/slots/reef_machine", "spinsPerTry: 5000000", "spinsPerTry: -1",
     "spinsPerTry is -1, but it has to be at least 0"},
    {"templates/slots/demo/sample_screen", "elasticity: 0.3", "elasticity: -0.3",
     "elasticity is -0.3, but it has to be at least 0"},
    {"templates/slots/cabinet", "transitionTime: 0.8", "transitionTime: -0.8",
     "transitionTime is -0.8, but it has to be at least 0"},
    {"templates/slots/parts/balloon", "duration: 1.3", "duration: -1.3",
     "duration is -1.3, but it has to be at least 0"},
    {"templates/slots/parts/banner", "delay: $delay", "delay: -1", "delay is -1, but it has to be at least 0"},
    {"templates/slots/parts/banner", "{duration: 0.25, easeScale: OutBack", "{duration: -0.25, easeScale: OutBack",
     "duration is -0.25, but it has to be at least 0"},
    // The sea and its creatures.
    {"templates/world/school_pool", "spawnableObjects: [{gameObject: $school}]", "spawnableObjects: []",
     "spawnableObjects is empty, but it needs at least one entry"},
    {"templates/world/school_pool", "spawnDistance: [17, 38]", "spawnDistance: [38, 17]",
     "spawnDistance is [38, 17], but its numbers have to come smallest first"},
    {"templates/world/school_pool", "despawnDistance: 44", "despawnDistance: -44",
     "despawnDistance is -44, but it has to be at least 0"},
    {"templates/world/sea_life", "size: 6", "size: -5", "spawnPoolSize is -5, but it has to be from 0 to 1000"},
    {"templates/world/sea_life", "size: 6", "size: 100000000", "spawnPoolSize is 100000000, but it has to be from"},
    {"templates/schools/sardines", "count: [10, 14]", "count: [-3, -1]",
     "shoalCountRange is [-3, -1], but each of its numbers has to be from 0 to 200"},
    {"templates/schools/sardines", "count: [10, 14]", "count: [1000000, 2000000]",
     "shoalCountRange is [1000000, 2000000], but each of its numbers has to be from 0 to 200"},
    {"templates/schools/sardines", "count: [10, 14]", "count: [14, 10]", "its numbers have to come smallest first"},
    {"definitions/shark", "maxHealth: 100", "maxHealth: -100", "maxHealth is -100, but it has to be at least 0"},
    {"definitions/shark", "maxHealth: 100", "maxHealth: 1e308", "1e308 is out of range for a number"},
};

using ShippedLimits = WorldTest;

void Load(const std::string& file) {
    if (file.starts_with("templates/")) {
        LoadTemplate(file);
    } else if (file.starts_with("scenes/")) {
        TreeBuilder(0).BuildScene(Service<DataLibrary>().File(file));
    } else {
        LoadAssetFile(file);
    }
}

TEST_F(ShippedLimits, AValueOutsideWhatItsFieldMayHoldIsAFaultOfItsFileAndLine) {
    for (const auto& [file, original, spoiled, problem] : kSpoiled) {
        const std::string shipped =
            DataLibrary::Contents(World::Current().options().assetsFolder / (file + std::string(".yaml")));
        const std::size_t at = shipped.find(original);
        ASSERT_NE(at, std::string::npos) << file << ": " << original;
        const std::string text = std::string(shipped).replace(at, std::string_view(original).size(), spoiled);
        const int line = static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
        ProvideDataFile(file, text);
        EXPECT_THAT([&] { Load(file); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith(fmt::format("{}.yaml:{}: ", file, line)), testing::HasSubstr(problem))))
            << file << ": " << spoiled;
        ProvideDataFile(file, shipped);
    }
}

}  // namespace
}  // namespace reef
