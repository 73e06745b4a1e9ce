/*
 * Checks that preferences and secrets outlast a restart, and what becomes of a preferences file
 * that can't be written or read. The fixture runs the world on a scratch data folder: Relaunch
 * ends it and starts another on the same folder, so values pass between the two through storage. A
 * plain Restart runs without that folder. Tests damage the file directly, then look at the values,
 * the log and the files left behind.
 */
#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "engine/services/key_store.h"
#include "engine/services/preferences.h"
#include "engine/services/text_file.h"
#include "support/world_test.h"

namespace reef {
namespace {

/// While it lives, writes fail past the first bytes of a file, as on a full disk.
class FullDisk {
public:
    // Going past the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored the write fails with an error, as on a full disk.
    FullDisk() : handler(signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit to 8 bytes and keeps the hard one, since an ordinary process may
        // raise the soft limit again but not the hard one.
        const rlimit small{8, limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, handler);
    }

private:
    sighandler_t handler;
    rlimit limit{};
};

// The highest memory use so far, which never falls. Linux gives it in kilobytes.
long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class PlayerFilesTest : public WorldTest {
protected:
    void SetUp() override { Relaunch(); }
    // Moves the world off the folder before the fixture deletes it.
    void TearDown() override { Restart(); }
    void Relaunch() { Restart({.dataFolder = folder.path()}); }
    static Preferences& preferences() { return Service<Preferences>(); }

    ScratchFolder folder;
    // Built from the folder, so it must be declared after it.
    const std::filesystem::path file = folder.path() / "preferences.json";
};

TEST_F(PlayerFilesTest, PreferencesKeepTheirValuesAndKindsAcrossARestart) {
    preferences().SetInt("level", -3);
    preferences().SetFloat("volume", 0.3f);
    preferences().SetFloat("distance", 500);
    // Digits kept as text must stay text: GetInt gives its fallback 7 for this key, not 12.
    preferences().SetString("name", "12");
    preferences().SetString("gone", "x");
    preferences().Save();
    // Deleted after the save, so the end of the world must save once more for the key to be gone.
    preferences().DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(preferences().GetInt("level"), -3);
    EXPECT_EQ(preferences().GetFloat("volume"), 0.3f);
    EXPECT_EQ(preferences().GetFloat("distance"), 500);
    EXPECT_EQ(preferences().GetString("name"), "12");
    EXPECT_EQ(preferences().GetInt("name", 7), 7);
    EXPECT_FALSE(preferences().HasKey("gone"));

    // Without a data folder nothing is kept from one run to the next.
    Restart();
    preferences().SetInt("level", 9);
    Restart();
    EXPECT_FALSE(preferences().HasKey("level"));
}

TEST_F(PlayerFilesTest, AChangeIsSavedWithoutAnExit) {
    // Neither Save nor a restart follows; stepping alone must bring the file about.
    preferences().SetInt("level", 2);
    while (!exists(file)) Step();
    EXPECT_EQ(TextOfFile(file), R"({"level":2})");
}

TEST_F(PlayerFilesTest, AFullDiskLeavesThePreviousPreferences) {
    preferences().SetString("name", "marlin");
    Relaunch();
    {
        // The limit must still hold while Relaunch ends the world, as that is when the longer name
        // is saved.
        const FullDisk fullDisk;
        preferences().SetString("name", "somebody else");
        Relaunch();
    }
    EXPECT_EQ(Logged("The preferences could not be saved"), 1);
    EXPECT_EQ(preferences().GetString("name"), "marlin");
    // One entry is the old file itself, so the failed save left no partial file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(PlayerFilesTest, AnUnreadableFileIsKeptAside) {
    // The closing brace is missing. The text must survive in the .damaged file exactly, even
    // though a new file is saved in its place.
    std::ofstream(file) << R"({"level": 2)";
    EXPECT_EQ(preferences().GetInt("level", 1), 1);
    preferences().SetInt("level", 5);
    Relaunch();
    EXPECT_EQ(preferences().GetInt("level"), 5);
    EXPECT_EQ(TextOfFile(file.string() + ".damaged"), R"({"level": 2)");
}

TEST_F(PlayerFilesTest, EachUnreadableFileIsKeptUpToABound) {
    for (int launch = 1; launch <= 7; ++launch) {
        std::ofstream(file) << "damaged " << launch;
        Relaunch();
        preferences();
    }
    // The newest is at .damaged and older ones move up a number: after seven launches .2 holds the
    // sixth and .5 the third, while the first two are dropped. The five copies are then the whole
    // folder, as the unreadable file was moved, not copied.
    EXPECT_EQ(TextOfFile(file.string() + ".damaged"), "damaged 7");
    EXPECT_EQ(TextOfFile(file.string() + ".damaged.2"), "damaged 6");
    EXPECT_EQ(TextOfFile(file.string() + ".damaged.5"), "damaged 3");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 5);
}

TEST_F(PlayerFilesTest, AFileTooLargeToBePreferencesIsSetAsideUnread) {
    constexpr long kMegabyte = 1 << 20;
    // Sparse, so that it takes no room on the disk.
    std::ofstream(file) << "{}";
    std::filesystem::resize_file(file, 300 * kMegabyte);
    const long before = PeakKilobytes();
    Relaunch();
    preferences();
    // Reading 300 megabytes would raise the peak by about as much, well over the 100 allowed here.
    // The factor turns kilobytes into bytes.
    EXPECT_LT((PeakKilobytes() - before) * 1024, 100 * kMegabyte) << "it was read";
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), 300 * kMegabyte);
}

TEST_F(PlayerFilesTest, ASecretNeverReachesTheDataFolderNorAnotherFoldersRun) {
    Service<KeyStore>().Set("auth", "swordfish");
    EXPECT_EQ(Service<KeyStore>().Get("auth"), "swordfish");
    const ScratchFolder other;
    // Ends the first world, so the folder is checked after anything it saves on its way out.
    Restart({.dataFolder = other.path()});
    EXPECT_EQ(Service<KeyStore>().Get("auth"), "");
    EXPECT_TRUE(is_empty(folder.path()));

    Relaunch();
    Service<KeyStore>().Delete("auth");
    Relaunch();
    EXPECT_EQ(Service<KeyStore>().Get("auth"), "");
}

TEST_F(PlayerFilesTest, ASecretInARealKeyStoreSurvivesARestart) {
    // Needs a key store that outlives the world, which the script provides, so an ordinary run
    // skips it.
    if (!std::getenv("REEFSPIN_TEST_KEY_STORE")) GTEST_SKIP() << "run it through tests/support/with_key_store.sh";
    Service<KeyStore>().Set("auth", "swordfish");
    Relaunch();
    EXPECT_EQ(Service<KeyStore>().Get("auth"), "swordfish");
    // The store is not part of the scratch folder, so the secret has to be removed by hand.
    Service<KeyStore>().Delete("auth");
}

}  // namespace
}  // namespace reef
