#include "app/launch.h"

#include <cstdlib>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/mount.h>

#include "app/asset_manifest.h"
#include "app/game.h"
#include "backend/local_server.h"
#include "engine/base/log.h"
#include "engine/base/scratch_folder.h"
#include "engine/services/text_file.h"

namespace reef {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct Notice {
    std::string title;
    std::string text;
};

/// Launches the game as the program does, but for the window.
int Launch(const GameOptions& options, std::vector<Notice>& shown) {
    const Log::Observer quiet([](Log::Level, std::string_view) {});
    return RunReportingFailure(
        options.world.dataFolder, [&] { Game{options}.Start(); },
        [&](const std::string& title, const std::string& text) {
            shown.push_back({title, text});
        });
}

int LaunchOn(const fs::path& dataFolder, std::vector<Notice>& shown) {
    GameOptions options;
    options.world.dataFolder = dataFolder;
    return Launch(options, shown);
}

void MakeAccounts(const fs::path& dataFolder) { backend::LocalServer{{.dataFolder = dataFolder}}; }

/// A small disk of its own; empty when the system does not let the test make one.
class SmallDisk {
public:
    explicit SmallDisk(const char* size) {
        const std::string options = std::string("size=") + size;
        if (mount("tmpfs", folder.path().c_str(), "tmpfs", 0, options.c_str()) == 0) path_ = folder.path();
    }
    ~SmallDisk() {
        if (!path_.empty()) umount2(path_.c_str(), MNT_DETACH);
    }

    const fs::path& path() const { return path_; }

    /// Lets nothing on it be changed, as a disk that the system has made read-only.
    bool MakeReadOnly() const { return mount("tmpfs", path_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0; }

    /// Leaves it with no room at all.
    void Fill() const {
        std::ofstream filler(path_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }

private:
    ScratchFolder folder;
    fs::path path_;
};

TEST(LaunchTest, ADamagedDatabaseIsShownToThePlayerAndLoggedAndLeftAlone) {
    const struct {
        const char* damage;
        std::function<void(const fs::path& file)> spoil;
        const char* advice;
    } cases[] = {
        {"cut short", [](const fs::path& file) { fs::resize_file(file, 5000); }, "are damaged"},
        {"a garbled header",
         [](const fs::path& file) { std::fstream(file, std::ios::in | std::ios::out) << "GARBAGE"; }, "are damaged"},
        {"a folder in its place",
         [](const fs::path& file) {
             fs::remove(file);
             fs::create_directories(file / "inside");
         },
         "is not a file"},
    };
    for (const auto& [damage, spoil, advice] : cases) {
        SCOPED_TRACE(damage);
        const ScratchFolder folder;
        const fs::path file = folder.path() / "backend.sqlite";
        MakeAccounts(folder.path());
        spoil(file);
        const std::string before = fs::is_regular_file(file) ? TextOfFile(file) : "";

        std::vector<Notice> shown;
        EXPECT_EQ(LaunchOn(folder.path(), shown), EXIT_FAILURE);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_THAT(shown[0].text, AllOf(HasSubstr(file.string()), HasSubstr(advice), HasSubstr("Move")));
        EXPECT_THAT(TextOfFile(folder.path() / "reefspin.log"), HasSubstr(shown[0].text));
        if (!before.empty()) {
            EXPECT_EQ(TextOfFile(file), before);
        }
    }
}

TEST(LaunchTest, AFullDiskIsShownToThePlayerAndLeavesNoEmptyDatabase) {
    const SmallDisk disk("64k");
    if (disk.path().empty()) GTEST_SKIP() << "the system lets this test make no disk of its own";

    std::vector<Notice> shown;
    EXPECT_EQ(LaunchOn(disk.path() / "data", shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, AllOf(HasSubstr(disk.path().string()), HasSubstr("is full"), HasSubstr("Free some")));
    EXPECT_THAT(TextOfFile(disk.path() / "data/reefspin.log"), HasSubstr("is full"));
    EXPECT_FALSE(fs::exists(disk.path() / "data/backend.sqlite"));
}

TEST(LaunchTest, AFullDiskLeavesTheAccountsAsTheyWere) {
    const SmallDisk disk("256k");
    if (disk.path().empty()) GTEST_SKIP() << "the system lets this test make no disk of its own";
    const fs::path file = disk.path() / "backend.sqlite";
    MakeAccounts(disk.path());
    const std::string before = TextOfFile(file);
    disk.Fill();

    std::vector<Notice> shown;
    EXPECT_EQ(LaunchOn(disk.path(), shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, HasSubstr("is full"));
    EXPECT_EQ(TextOfFile(file), before);
}

TEST(LaunchTest, AReadOnlyDiskWithLittleRoomIsNotCalledFull) {
    const SmallDisk disk("256k");
    if (disk.path().empty()) GTEST_SKIP() << "the system lets this test make no disk of its own";
    MakeAccounts(disk.path());
    ASSERT_TRUE(disk.MakeReadOnly());

    std::vector<Notice> shown;
    EXPECT_EQ(LaunchOn(disk.path(), shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, AllOf(Not(HasSubstr("is full")), HasSubstr("cannot be changed")));
}

TEST(LaunchTest, ADamagedInstallIsNamedFileByFile) {
    const ScratchFolder folder;
    GameOptions options{.assetManifest = ShippedAssetManifest()};
    options.world.dataFolder = folder.path() / "data";
    options.world.assetsFolder = folder.path() / "assets";
    fs::copy(ShippedAssetsFolder(), options.world.assetsFolder, fs::copy_options::recursive);
    std::vector<Notice> shown;
    EXPECT_EQ(Launch(options, shown), EXIT_SUCCESS) << "the build's manifest is not of the shipped assets";

    // Still a valid scene, only without most of its objects.
    const fs::path ocean = options.world.assetsFolder / "scenes/ocean.yaml";
    const std::string scene = TextOfFile(ocean);
    std::ofstream(ocean, std::ios::trunc) << scene.substr(0, scene.find("  - template: templates/player/camera"));
    fs::remove(options.world.assetsFolder / "text/menus.yaml");
    EXPECT_EQ(Launch(options, shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, AllOf(HasSubstr("scenes/ocean.yaml is damaged"), HasSubstr("text/menus.yaml is missing"),
                                     HasSubstr("Install the game again")));
    EXPECT_THAT(TextOfFile(options.world.dataFolder / "reefspin.log"), HasSubstr(ocean.string() + " is damaged"));

    const fs::path manifest = folder.path() / "cut.manifest";
    const std::string listed = TextOfFile(ShippedAssetManifest());
    std::ofstream(manifest) << listed.substr(0, listed.rfind('\n', listed.size() - 2) + 1);
    options.assetManifest = manifest;
    EXPECT_EQ(Launch(options, shown), EXIT_FAILURE);
    EXPECT_THAT(shown.back().text, HasSubstr(manifest.string() + ", is missing or damaged"));
}

}  // namespace
}  // namespace reef
