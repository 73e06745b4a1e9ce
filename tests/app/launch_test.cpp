/*
 * Launches the game on damaged, protected or full storage and checks the exit status, the words
 * shown to the player, the log and that the files are left as they were. `Launch` runs the game
 * under `RunReportingFailure` and collects each window as a `Notice`. Tests that turn on the
 * rights of files go through `LaunchAsAPlayer`, which does the same in a child process and sends
 * the texts back over a pipe. Each test makes its accounts first and brings in the fault
 * afterwards.
 */
#include "app/launch.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/asset_manifest.h"
#include "app/game.h"
#include "backend/local_server.h"
#include "engine/base/log.h"
#include "engine/base/scratch_folder.h"
#include "engine/services/text_file.h"
#include "support/faulty_disk.h"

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
    // The game is a temporary that is destroyed as soon as `Start` returns, so a launch that
    // succeeds keeps nothing open for the next one.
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

// The server lives only for this statement. It has closed the database by the time a caller spoils
// or protects the file.
void MakeAccounts(const fs::path& dataFolder) { backend::LocalServer{{.dataFolder = dataFolder}}; }

/// Launches as `LaunchOn` does, in a child for whom the rights of files count as for a player: when the tests run as
/// root, it gives up every privilege of root, and so is held to the rights of the files as their owner or as another.
/// It stays the user that it was, who can still read the game wherever it was built. Gives its exit status and the
/// texts of the windows it showed.
std::pair<int, std::string> LaunchAsAPlayer(const fs::path& dataFolder) {
    int said[2];
    if (pipe(said) != 0) return {-1, "no pipe"};
    const pid_t player = fork();
    if (player == 0) {
        close(said[0]);
        // Version 3 spreads the capabilities over two 32-bit words, hence the array, and a pid of
        // 0 means the caller. Giving up capabilities needs no privilege, so this also works when
        // the tests do not run as root.
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
        // 127 here and 126 below differ from both `EXIT_SUCCESS` and `EXIT_FAILURE`, so trouble in
        // the child is not taken for a result of the launch.
        if (syscall(SYS_capset, &header, none) != 0) _exit(127);
        std::vector<Notice> shown;
        const int status = LaunchOn(dataFolder, shown);
        std::string texts;
        for (const Notice& notice : shown) texts += notice.text + "\n";
        const bool isTold = write(said[1], texts.data(), texts.size()) == std::ssize(texts);
        // `_exit` keeps the child from returning into the test and running the rest of it a second
        // time.
        _exit(isTold ? status : 126);
    }
    // While the parent held a writing end itself, the loop below would never see the end of the
    // pipe and would hang.
    close(said[1]);
    std::string texts;
    char bytes[4096];
    // Reads to the end before waiting for the child: texts larger than the pipe's buffer would
    // block its write, and each process would wait for the other.
    for (ssize_t size; (size = read(said[0], bytes, sizeof bytes)) > 0;)
        texts.append(bytes, static_cast<std::size_t>(size));
    close(said[0]);
    int status = 0;
    waitpid(player, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, texts};
}

/// Thousands of scores, so that the table spans many pages, the last of them at the end of the file.
void AddScores(const fs::path& file) {
    SQLite::Database database(file, SQLite::OPEN_READWRITE);
    // One transaction for all the rows spares a commit, with its write to the disk, for each of
    // them.
    SQLite::Transaction transaction(database);
    for (int day = 0; day < 3000; ++day) {
        // `{0}` is used twice: day 7 adds the name 'day 7' and the number 7.
        database.exec(fmt::format("INSERT INTO scores VALUES (1, 1, 'day {0}', {0}, 'Guest')", day));
    }
    transaction.commit();
}

/// As a disk does that loses a block: the bytes read back as zeros.
void ZeroLastPage(const fs::path& file) {
    // With pages of 4096 bytes, a file of 40960 is overwritten from 36864 to its end and keeps its
    // length.
    const std::int64_t size = SQLite::Database(file).execAndGet("PRAGMA page_size");
    // Opening for reading as well as writing keeps the content; `out` alone would empty the file.
    std::fstream(file, std::ios::in | std::ios::out | std::ios::binary)
        .seekp(static_cast<std::streamoff>(fs::file_size(file) - size))
        .write(std::string(size, '\0').data(), size);
}

TEST(LaunchTest, ADamagedDatabaseIsShownToThePlayerAndLoggedAndLeftAlone) {
    const struct {
        const char* damage;
        std::function<void(const fs::path& file)> spoil;
        const char* advice;
    } cases[] = {
        {"cut short", [](const fs::path& file) { fs::resize_file(file, 5000); }, "are damaged"},
        {"a garbled header",
         [](const fs::path& file) { std::fstream(file, std::ios::in | std::ios::out) << "GARBAGE"; }, "are damaged"},
        {"a page of scores zeroed",
         [](const fs::path& file) {
             // The header and the length stay right in this case, so the damage shows only when
             // the later pages are read.
             AddScores(file);
             ZeroLastPage(file);
         },
         "are damaged"},
        {"a folder in its place",
         [](const fs::path& file) {
             // The file has to go first, as a folder cannot be made over it.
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
        // Read after the damage is done: the launch may neither repair nor replace the file, only
        // report it.
        const std::string before = fs::is_regular_file(file) ? TextOfFile(file) : "";

        std::vector<Notice> shown;
        EXPECT_EQ(LaunchOn(folder.path(), shown), EXIT_FAILURE);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_THAT(shown[0].text, AllOf(HasSubstr(file.string()), HasSubstr(advice), HasSubstr("Move")));
        // The log has to hold the very text of the window, so that it can still be read once that
        // is closed.
        EXPECT_THAT(TextOfFile(folder.path() / "reefspin.log"), HasSubstr(shown[0].text));
        if (!before.empty()) {
            EXPECT_EQ(TextOfFile(file), before);
        }
    }
}

TEST(LaunchTest, AFileThatMayNotBeChangedIsToldAtTheLaunchAndLeftAlone) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "backend.sqlite";
    MakeAccounts(folder.path());
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = TextOfFile(file);
    FaultyDisk disk;
    // The rights set above do not stop root from writing, so the disk is made to protect the file
    // as well.
    disk.Protect(file);

    std::vector<Notice> shown;
    EXPECT_EQ(LaunchOn(folder.path(), shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, AllOf(HasSubstr(file.string()), HasSubstr("Check that you may read and change the file"),
                                     Not(HasSubstr("read-only"))));
    EXPECT_THAT(TextOfFile(folder.path() / "reefspin.log"), HasSubstr(shown[0].text));
    EXPECT_EQ(TextOfFile(file), before);
}

TEST(LaunchTest, AFullDiskIsShownToThePlayerAndLeavesNoEmptyDatabase) {
    const ScratchFolder folder;
    FaultyDisk disk;
    disk.Fill();

    std::vector<Notice> shown;
    // The folder "data" does not exist yet, so this is a first launch, which has to make its
    // database on the full disk.
    EXPECT_EQ(LaunchOn(folder.path() / "data", shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, AllOf(HasSubstr(folder.path().string()), HasSubstr("is full"), HasSubstr("Free some")));
    EXPECT_THAT(TextOfFile(folder.path() / "data/reefspin.log"), HasSubstr("is full"));
    // A file left behind here would be met by the next launch, when there may be room again.
    EXPECT_FALSE(fs::exists(folder.path() / "data/backend.sqlite"));
}

TEST(LaunchTest, AFullDiskLeavesTheAccountsAsTheyWere) {
    const ScratchFolder folder;
    const fs::path file = folder.path() / "backend.sqlite";
    MakeAccounts(folder.path());
    const std::string before = TextOfFile(file);
    FaultyDisk disk;
    // Filled only now, because making the accounts needs room.
    disk.Fill();

    std::vector<Notice> shown;
    EXPECT_EQ(LaunchOn(folder.path(), shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, AllOf(HasSubstr("is full"), HasSubstr("Free some")));
    EXPECT_EQ(TextOfFile(file), before);
}

TEST(LaunchTest, AReadOnlyDiskIsToldAsSuchAndNotCalledFull) {
    const ScratchFolder folder;
    MakeAccounts(folder.path());
    FaultyDisk disk;
    disk.Fill();
    // Both faults hold at once. Advice to free some space would not help on a disk that takes no
    // changes, so the read-only one has to be told.
    disk.MakeReadOnly();

    std::vector<Notice> shown;
    EXPECT_EQ(LaunchOn(folder.path(), shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_THAT(shown[0].text, AllOf(Not(HasSubstr("is full")), HasSubstr("cannot be changed")));
}

// As in a folder that every user may write into, where another user made the lock file first.
TEST(LaunchTest, ALockThatCannotBeOpenedStopsTheLaunchUnlessNothingCanBeWrittenThere) {
    const ScratchFolder scratch;
    const struct {
        const char* what;
        fs::perms rights;
        bool hasLock;
        int status;
        std::vector<std::string> told;
        std::vector<std::string> untold;
    } cases[] = {
        {"a lock of another user's",
         fs::perms::all | fs::perms::sticky_bit,
         true,
         EXIT_FAILURE,
         {"reefspin.lock", std::strerror(EACCES), "--data-dir"}},
        {"a folder where nothing can be written",
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
             fs::perms::others_read | fs::perms::others_exec,
         false,
         EXIT_FAILURE,
         {"cannot use its accounts"},
         {"reefspin.lock"}},
        {"a folder that others may write into", fs::perms::all | fs::perms::sticky_bit, false, EXIT_SUCCESS, {}, {}},
    };
    for (const auto& [what, rights, hasLock, status, told, untold] : cases) {
        SCOPED_TRACE(what);
        const fs::path data = scratch.path() / what;
        fs::create_directory(data);
        // With no rights at all, even its owner cannot open the file once the privileges of root
        // are gone, so it behaves like another user's. The descriptor from creating it is closed
        // at once.
        if (hasLock) close(open((data / "reefspin.lock").c_str(), O_CREAT | O_WRONLY, 0));
        // Set apart from the creation, whose rights the umask would cut.
        fs::permissions(data, rights);

        const auto [launched, shown] = LaunchAsAPlayer(data);
        EXPECT_EQ(launched, status);
        for (const std::string& text : told) EXPECT_THAT(shown, HasSubstr(text));
        // Where nothing can be written the accounts are the real obstacle, so the lock must not be
        // blamed.
        for (const std::string& text : untold) EXPECT_THAT(shown, Not(HasSubstr(text)));
        if (status == EXIT_SUCCESS) {
            EXPECT_THAT(TextOfFile(data / "reefspin.log"), HasSubstr("data folder " + data.string()));
        }
    }

    // A lock that anyone may open: another user who made it could hold it and keep the player out. When the tests run
    // as root the file is given to the user nobody; otherwise it stays the player's own, left so by an earlier game,
    // and is taken back.
    SCOPED_TRACE("a lock that anyone may open");
    const fs::path open = scratch.path() / "open";
    fs::create_directory(open);
    const fs::path lock = open / "reefspin.lock";
    // The qualified name is needed because the path `open` hides the function here.
    close(::open(lock.c_str(), O_CREAT | O_WRONLY, 0666));
    // All rights without the three to execute make 0666, which the umask may have reduced when the
    // file was made.
    fs::permissions(lock, fs::perms::all & ~fs::perms::owner_exec & ~fs::perms::group_exec & ~fs::perms::others_exec);
    fs::permissions(open, fs::perms::all | fs::perms::sticky_bit);
    constexpr uid_t kNobody = 65534;
    // Without privileges the `chown` normally fails and the file stays the player's. The second
    // condition covers tests that run as nobody, for whom it succeeds but changes nothing.
    const bool isAnothers = chown(lock.c_str(), kNobody, kNobody) == 0 && kNobody != geteuid();
    const auto [launched, shown] = LaunchAsAPlayer(open);
    if (isAnothers) {
        EXPECT_EQ(launched, EXIT_FAILURE);
        // Anyone may open this lock, but only its owner may change its rights, so the error is
        // `EPERM` and not the `EACCES` of the first case.
        EXPECT_THAT(shown, AllOf(HasSubstr("reefspin.lock"), HasSubstr(std::strerror(EPERM))));
    } else {
        EXPECT_EQ(launched, EXIT_SUCCESS) << shown;
        EXPECT_EQ(fs::status(lock).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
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
    // Has to be read before the next statement opens the same file and empties it.
    const std::string scene = TextOfFile(ocean);
    std::ofstream(ocean, std::ios::trunc) << scene.substr(0, scene.find("  - template: templates/player/camera"));
    fs::remove(options.world.assetsFolder / "text/menus.yaml");
    EXPECT_EQ(Launch(options, shown), EXIT_FAILURE);
    ASSERT_EQ(shown.size(), 1);
    // One window names both files, so the check may not stop at the first that is wrong.
    EXPECT_THAT(shown[0].text, AllOf(HasSubstr("scenes/ocean.yaml is damaged"), HasSubstr("text/menus.yaml is missing"),
                                     HasSubstr("Install the game again")));
    EXPECT_THAT(TextOfFile(options.world.dataFolder / "reefspin.log"), HasSubstr(ocean.string() + " is damaged"));

    const fs::path manifest = folder.path() / "cut.manifest";
    const std::string listed = TextOfFile(ShippedAssetManifest());
    // Drops the last whole line. The search starts before the final newline: in "a\nb\nc\n" it
    // starts at 4, finds the newline at 3 and keeps "a\nb\n". No half line remains to give the cut
    // away.
    std::ofstream(manifest) << listed.substr(0, listed.rfind('\n', listed.size() - 2) + 1);
    options.assetManifest = manifest;
    EXPECT_EQ(Launch(options, shown), EXIT_FAILURE);
    // The assets are still damaged at this point, yet the manifest has to be the one named, as a
    // list that is cut short cannot vouch for them.
    EXPECT_THAT(shown.back().text, HasSubstr(manifest.string() + ", is missing or damaged"));
}

}  // namespace
}  // namespace reef
