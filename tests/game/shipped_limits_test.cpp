#include <fmt/core.h>

#include "engine/scene/data_files.h"
#include "engine/scene/data_library.h"
#include "engine/scene/game_object.h"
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
