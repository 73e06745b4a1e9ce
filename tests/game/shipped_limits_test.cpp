/*
 * Spoils one value at a time in the text of a shipped data file and checks that loading it is
 * refused with the right file, line and reason. A table of rows drives a single test: the test
 * reads the shipped text, swaps in the bad value, hands the result to the world as that file,
 * loads it, and puts the shipped text back. Load picks the way of loading from the folder the file
 * is in. The rows quote the shipped files word for word, so a change to a quoted value there needs
 * the same change here.
 */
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
    // Path below the assets folder, without the extension. The test adds ".yaml" when it reads the
    // file and again when it builds the expected message, so an extension here would appear twice.
    // The first folder also decides how Load treats the file: "templates/hud/hud" is loaded as a
    // template, "scenes/intro" as a scene, and "sounds/mixer" as an asset file.
    const char* file;
    // Text to look for, matched exactly, with its spaces, line breaks and upper and lower case.
    // The first match in the file is the one replaced, so a value that could occur more than once
    // needs enough of its surroundings to be told apart, as in "{duration: 0.25, easeScale:
    // OutBack". Case matters too: "health: 100" does not match inside "maxHealth: 100", because of
    // the capital H, so those two rows for the shark change different values.
    const char* original;
    // Takes the place of the whole original text, so it has to repeat the surroundings that the
    // original quotes. It may also add a line, as the rows for indexBG and spacing do, and then
    // the indentation has to fit the file. The value has to go past the limit and not just look
    // odd: experience may be as low as -1, so its row uses -15. A despawnDistance of 30 is a fine
    // number by itself and fails only against the spawnDistance maximum of 38.
    const char* spoiled;
    // Part of the message that must appear after the file and line, so it can be cut short, as in
    // the row that ends with "but it has to be from". It names the field that refuses the value,
    // which need not be the key in the file: "weight: -7" is reported as frequency, and "size: -5"
    // as spawnPoolSize. Some messages hold a derived number: a size of 400 at a spacing of 0.01
    // makes 400 / 0.01 = 40000 cells along a side, far over 1024, while the same size at a spacing
    // of 2 makes 200.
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
    {"templates/slots/parts/machine", "spacingSymbol: [8, 4]", "spacingSymbol: [8, -400]",
     "spacingSymbol is [8, -400], but each of its numbers has to be at least 0"},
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
    {"templates/slots/reef_machine",
     "- [Shell, Crab, Whale, Turtle, Crab, Shell, Crab, Turtle, Star, Shell, Fish, Shell, Gold, Crab, Shell,\n"
     "           Fish, Whale, Star, Octopus, Fish, Octopus, Crab, Gold, Octopus, Turtle, Fish, Gold, Shell, Shark, "
     "Turtle]",
     "- []", "layout.strips.0 has 0 symbols, but config.reel.symbolsPerReel is 30"},
    {"templates/slots/bonus_round", "payLines: [[0]]", "payLines: []",
     "payLines is empty, but it needs at least one entry"},
    {"templates/slots/demo/sample_screen", "BGs: [Open Sea, Night Sea]",
     "indexBG: 2\n        BGs: [Open Sea, Night Sea]",
     "indexBG is 2, but BGs has 2 entries, so it has to be from 0 to 1"},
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
    {"definitions/shark", "maxHealth: 100", "maxHealth: 1e308", "maxHealth: 1e308 is out of range for a number"},
    {"templates/schools/school", "maxSpeed: $maxSpeed", "maxSpeed: 0.5",
     "maxSpeed is 0.5, but it has to be at least minSpeed, which is 2"},
    {"templates/world/school_pool", "despawnDistance: 44", "despawnDistance: 30",
     "despawnDistance is 30, but it has to be at least spawnDistance.max, which is 38"},
    {"templates/world/post", "spawnChance: 1}", "spawnChance: 100}",
     "spawnChance is 100, but it has to be from 0 to 1"},
    {"templates/world/post", "spawnDelay: [0, 0.5]", "spawnDelay: [0.5, 0]",
     "spawnDelay is [0.5, 0], but its numbers have to come smallest first"},
    {"templates/world/pasture", "_spawnCap: 3", "_spawnCap: -3", "_spawnCap is -3, but it has to be at least 0"},
    {"templates/creatures/wanderer", "_yRange: [-50, 50]", "_yRange: [50, -50]",
     "_yRange is [50, -50], but its numbers have to come smallest first"},
    {"templates/creatures/prey", "removeTime: 0.6", "removeTime: -1", "removeTime is -1, but it has to be at least 0"},
    {"templates/creatures/torpedo", "damageRange: [5, 8]", "damageRange: [8, 5]",
     "damageRange is [8, 5], but its numbers have to come smallest first"},
    {"templates/creatures/mine", "BlastRadius: 6.5", "BlastRadius: -6.5",
     "BlastRadius is -6.5, but it has to be at least 0"},
    {"templates/creatures/crab", "cooldownTime: 1.4", "cooldownTime: -1",
     "cooldownTime is -1, but it has to be at least 0"},
    {"templates/creatures/crab", "walkSpeed: 2.5", "walkSpeed: -2.5", "walkSpeed is -2.5, but it has to be at least 0"},
    {"templates/creatures/crab", "viewAngle: 130", "viewAngle: 1300",
     "viewAngle is 1300, but it has to be from 0 to 360"},
    {"templates/creatures/prey", "moveSpeed: 12", "moveSpeed: -12", "moveSpeed is -12, but it has to be at least 0"},
    {"definitions/shark", "maxEnergy: 100", "maxEnergy: -100", "maxEnergy is -100, but it has to be at least 0"},
    {"templates/player/shark", "tickTime: 0.1", "tickTime: -0.1", "tickTime is -0.1, but it has to be at least 0"},
    {"templates/player/shark", "rechargeValue: 3", "rechargeValue: -3",
     "rechargeValue is -3, but it has to be at least 0"},
    {"templates/player/shark", "margin: 12", "margin: -12", "margin is -12, but it has to be at least 0"},
    {"templates/player/shark", "shake: 0.06", "shake: -1", "shake is -1, but it has to be at least 0"},
    {"templates/player/shark", "autoZMovement: 0.7", "autoZMovement: 7",
     "autoZMovement is 7, but it has to be from 0 to 1"},
    {"templates/player/shark", "maxTargetPoolCount: 1", "maxTargetPoolCount: -1",
     "maxTargetPoolCount is -1, but it has to be at least 0"},
    {"templates/player/shark", "climbShare: 0.65", "climbShare: 65", "climbShare is 65, but it has to be from 0 to 1"},
    {"templates/player/camera", "fogBuffer: 5", "fogBuffer: -5", "fogBuffer is -5, but it has to be at least 0"},
    {"sounds/shark", "pitch: [0.9, 1.1]", "pitch: [1.1, 0.9]",
     "pitch is [1.1, 0.9], but its numbers have to come smallest first"},
    {"sounds/shark", "volume: [0.85, 1]", "volume: [0.85, 10]",
     "volume is [0.85, 10], but each of its numbers has to be from 0 to 1"},
    {"templates/creatures/crab", "{socialRange: 22,", "{socialRange: 22, removeTime: -1,",
     "removeTime is -1, but it has to be at least 0"},
    {"templates/player/shark", "startDelay: 0.25", "startDelay: -1", "startDelay is -1, but it has to be at least 0"},
    {"templates/player/camera", "maxDistance: 12", "maxDistance: 2",
     "maxDistance is 2, but it has to be at least minDistance, which is 3.5"},
    {"definitions/creatures", "experience: 150", "experience: -15", "experience is -15, but it has to be at least -1"},
    {"definitions/creatures", "premiumCurrency: 30", "premiumCurrency: -30",
     "premiumCurrency is -30, but it has to be at least 0"},
    {"definitions/creatures", "valuePerTick: 20", "valuePerTick: -20",
     "valuePerTick is -20, but it has to be at least 0"},
    {"definitions/shark", "health: 100", "health: 5000",
     "health is 5000, but it has to be at most maxHealth, which is 100"},
    {"definitions/shark", "maxHealth: 100", "maxHealth: .nan", "maxHealth: expected a number, not \".nan\""},
    {"definitions/shark", "maxHealth: 100", "maxHealth: \"lots\"", "maxHealth: expected a number, not \"lots\""},
    {"templates/world/sea_life", "{buffUIPrefab: templates/buffs/frenzy}",
     "{buffUIPrefab: templates/buffs/frenzy, bonusBaseValue: -5}", "bonusBaseValue is -5, but it has to be at least 0"},
    {"templates/creatures/fighter", "scoreValue: 100", "scoreValue: -100",
     "scoreValue is -100, but it has to be at least 0"},
    {"templates/creatures/big_prey", "scaleCurve: [[0, 0.3], [1, 0]]", "scaleCurve: [[0, 3], [1, 0]]",
     "scaleCurve is [[0, 3], [1, 0]], but each of its numbers has to be from 0 to 1"},
    {"templates/player/shark", "openWater: [56, 56, 288, 288]", "openWater: [56, 56, -288, 288]",
     "openWater is [56, 56, -288, 288], but its width and height have to be at least 0"},
    // The engine: what draws, sounds, moves and lays out the sea and its screens.
    {"templates/effects/sparkle", "burst: 22", "burst: -22", "burst is -22, but it has to be from 0 to 10000"},
    {"templates/effects/sparkle", "startLifetime: [0.5, 0.9]", "startLifetime: [0.9, 0.5]",
     "startLifetime is [0.9, 0.5], but its numbers have to come smallest first"},
    {"templates/effects/specks", "maxParticles: 300", "maxParticles: 100000000",
     "maxParticles is 100000000, but it has to be from 0 to 10000"},
    {"templates/looks/torpedo", "glow: 0.5}", "glow: 5}", "glow is 5, but it has to be from 0 to 1"},
    {"templates/looks/crab", "restingBeat: 0.3", "restingBeat: -0.3",
     "restingBeat is -0.3, but it has to be at least 0"},
    {"models/shark", "sides: 22", "sides: 100000", "sides is 100000, but it has to be from 2 to 64"},
    {"models/reef", "count: 3,", "count: 1000000,", "count is 1000000, but it has to be from 0 to 64"},
    {"definitions/sprites/slots", "width: 16", "width: 0", "width is 0, but it has to be from 1 to 8192"},
    {"templates/world/seascape", "heightRange: [8, 22]", "heightRange: [22, 8]",
     "heightRange is [22, 8], but its numbers have to come smallest first"},
    {"templates/world/seascape", "size: [400, 400]", "size: [4000000, 4000000]",
     "size is [4000000, 4000000], which at a spacing of 2 is 2000000 cells along a side, but it may be at most 1024"},
    {"templates/world/seascape", "size: [400, 400]", "size: [400, 400]\n        spacing: 0.01",
     "size is [400, 400], which at a spacing of 0.01 is 40000 cells along a side, but it may be at most 1024"},
    {"templates/world/seascape", "count: 900,", "count: 90000000,",
     "count is 90000000, but it has to be from 0 to 50000"},
    {"templates/world/seascape", "intensity: 0.65", "intensity: -1", "intensity is -1, but it has to be at least 0"},
    {"templates/menus/reef_view", "fieldOfView: 50", "fieldOfView: 0",
     "fieldOfView is 0, but it has to be from 1 to 179"},
    {"sounds/interface", "length: 0.14", "length: 1e9", "length is 1e9, but it has to be from 0 to 3600"},
    {"sounds/music", "tempo: 100", "tempo: 0", "tempo is 0, but it has to be at least 1"},
    {"sounds/instruments", "sustain: 0.65", "sustain: 65", "sustain is 65, but it has to be from 0 to 1"},
    {"sounds/interface", "frequency: 880", "frequency: -880", "frequency is -880, but it has to be at least 0"},
    {"templates/creatures/fighter", "maxDistance: 120", "maxDistance: 5",
     "maxDistance is 5, but it has to be at least minDistance, which is 12"},
    {"templates/creatures/crab", "radius: 2.4", "radius: -2.4", "radius is -2.4, but it has to be at least 0"},
    {"templates/player/shark", "height: 3,", "height: -3,", "height is -3, but it has to be at least 0"},
    {"templates/world/pasture", "size: [50, 12, 50]", "size: [50, -12, 50]",
     "size is [50, -12, 50], but each of its numbers has to be at least 0"},
    {"templates/creatures/crab", "acceleration: 30", "acceleration: -30",
     "acceleration is -30, but it has to be at least 0"},
    {"definitions/controls", "rampSeconds: 0.12", "rampSeconds: -1", "rampSeconds is -1, but it has to be at least 0"},
    {"definitions/shark", "duration: 0.02", "duration: -1", "duration is -1, but it has to be at least 0"},
    {"templates/ui/spacer", "flexibleWidth: 1", "flexibleWidth: -1",
     "flexibleWidth is -1, but it has to be at least 0"},
    {"templates/hud/message", "alpha: 0", "alpha: 2", "alpha is 2, but it has to be from 0 to 1"},
    // A size that takes from the span of stretching anchors is no widget's size where they do not stretch.
    {"templates/hud/hud", "size: [600, 80]", "size: [-600, 80]",
     "size.x is -600, but it has to be at least 0 where the anchors do not stretch it"},
    {"scenes/sign_in", "size: [170, 52]", "size: [170, -52]",
     "size.y is -52, but it has to be at least 0 where the anchors do not stretch it"},
    {"templates/ui/backdrop", "count: 34", "count: 1000000", "count is 1000000, but it has to be from 0 to 1000"},
    {"templates/ui/backdrop", "scale: [0.25, 1]", "scale: [1, 0.25]",
     "scale is [1, 0.25], but its numbers have to come smallest first"},
    {"templates/ui/stick", "reach: 62", "reach: -62", "reach is -62, but it has to be at least 0"},
    {"definitions/sprites/hud", "radius: 24", "radius: -24", "radius is -24, but it has to be at least 0"},
    {"definitions/sprites/hud", "size: 88", "size: -88", "size is -88, but each of its numbers has to be at least 0"},
    {"templates/hud/vitals", "fontSize: 20", "fontSize: -20", "fontSize is -20, but it has to be at least 0"},
    {"templates/accounts/register_panel", "characterLimit: 24", "characterLimit: -24",
     "characterLimit is -24, but it has to be at least 0"},
    {"templates/slots/demo/shop", "columns: 1", "columns: -1", "columns is -1, but it has to be at least 0"},
    {"templates/menus/parts/credit", "lineSpacing: 1.2", "lineSpacing: -1.2",
     "lineSpacing is -1.2, but it has to be at least 0"},
    {"templates/ui/action_button", "pressedScale: 0.9", "pressedScale: -0.9",
     "pressedScale is -0.9, but it has to be at least 0"},
    {"sounds/mixer", "volume: -3, parameters: [AUDIO_VOLUME_AMBIENT]", "volume: 50, parameters: [AUDIO_VOLUME_AMBIENT]",
     "volume is 50, but it has to be from -80 to 20"},
    {"sounds/mixer", "AUDIO_VOLUME_MASTER: 0", "AUDIO_VOLUME_MASTER: 100",
     "but each of its numbers has to be from -80 to 20"},
    {"sounds/ambience", "pan: -0.8, repeat: 4", "pan: -8, repeat: 4", "pan is -8, but it has to be from -1 to 1"},
    {"templates/player/camera", "farClipPlane: 16", "farClipPlane: 0.1",
     "farClipPlane is 0.1, but it has to be at least nearClipPlane, which is 0.3"},
};

using ShippedLimits = WorldTest;

// Loads a file the way its kind needs and drops the result, since the caller is interested in the
// exception. Nothing is caught here, so a DataError reaches the test as it was thrown. The path
// comes without an extension, as in the table.
void Load(const std::string& file) {
    // The slash belongs to the prefix, so a folder whose name merely begins with "templates" would
    // not count. No path can match both prefixes, so the order of the two checks does not matter.
    if (file.starts_with("templates/")) {
        LoadTemplate(file);
    } else if (file.starts_with("scenes/")) {
        // Reading the data would not be enough for the scene rows: a value such as FadeInSpeed:
        // -0.12 is well-formed, and it is wrong only for the field it goes into. So the scene is
        // built as well.
        TreeBuilder(0).BuildScene(Service<DataLibrary>().File(file));
    } else {
        // Takes whatever has neither prefix, which in the table means definitions, models and
        // sounds. A row from a new folder would also end up here, so a new kind of file that loads
        // differently needs its own branch above.
        LoadAssetFile(file);
    }
}

// All rows run in one world, one after another, which is why each turn has to clean up after
// itself. A wrong or absent refusal is noted and the loop goes on, so one run can list several bad
// rows. A row whose original text is not found ends the test at once, and the rows after it are
// not tried.
TEST_F(ShippedLimits, AValueOutsideWhatItsFieldMayHoldIsAFaultOfItsFileAndLine) {
    // The names are bound by position, in the order of the fields of Spoiled. All four are plain
    // strings, so swapping two fields there would still compile and would mix up their meanings
    // here.
    for (const auto& [file, original, spoiled, problem] : kSpoiled) {
        // The text is read again for each row, so several rows on one file, such as those that
        // change maxHealth, all start from the shipped text and not from the previous row's. The
        // extension is wrapped in a std::string because two plain character pointers cannot be
        // added.
        const std::string shipped =
            DataLibrary::Contents(World::Current().options().assetsFolder / (file + std::string(".yaml")));
        // The position serves twice: as the place of the replacement and as the end of the stretch
        // in which line breaks are counted.
        const std::size_t at = shipped.find(original);
        // It has to stop the test here, since replace throws std::out_of_range for a position past
        // the end of the text. That exception would say nothing about the row, while this message
        // gives the file and the text that was not found.
        ASSERT_NE(at, std::string::npos) << file << ": " << original;
        // The replacement works on a copy, because the shipped text is needed unchanged at the end
        // of the turn. The length passed is that of the original, and the new text may be longer
        // or shorter.
        const std::string text = std::string(shipped).replace(at, std::string_view(original).size(), spoiled);
        const int line = static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')) + 1;
        // Has to come before Load, which is given just the name and would otherwise meet the
        // shipped values and throw nothing. The name goes in without the extension, as it does for
        // Load.
        ProvideDataFile(file, text);
        EXPECT_THAT([&] { Load(file); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(
                        testing::StartsWith(fmt::format("{}.yaml:{}: ", file, line)), testing::HasSubstr(problem))))
            << file << ": " << spoiled;
        // Puts the shipped text back under the same name, so that a later row whose file draws on
        // this one does not fail over the wrong value. The check above does not end the test when
        // it fails, so this line is reached in that case too.
        ProvideDataFile(file, shipped);
    }
}

}  // namespace
}  // namespace reef
