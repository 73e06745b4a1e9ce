/*
 * Runs the game on scratch data folders and checks what it does to the files there: their rights,
 * links planted in their place, and the lock that keeps a second copy out. Most games run inside
 * the test's own process, where their world can be stepped. `RunTheGame` starts the built program
 * instead, where the exit status and the words on the terminal matter. The umask and the folders
 * are put in place before a game starts, since they shape what it makes.
 */
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game.h"
#include "app/launch.h"
#include "app/playtest/runner.h"
#include "engine/base/scratch_folder.h"
#include "engine/services/text_file.h"

extern char** environ;

namespace reef {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// Sets the process's umask for as long as it lives.
class Umask {
public:
    // `umask` returns the mask that it replaces, which the destructor then puts back. The mask
    // belongs to the whole process, so it also holds for files that other threads make meanwhile.
    explicit Umask(mode_t mask) : before(umask(mask)) {}
    ~Umask() { umask(before); }

private:
    mode_t before;
};

/// Every file and folder below `folder` that others than its owner may reach, with its rights in octal.
std::vector<std::string> OpenToOthers(const fs::path& folder) {
    std::vector<std::string> open;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // Looks at an entry itself and not through a link. `folder` is not among the entries, so
        // its own rights are not judged.
        const auto rights = static_cast<unsigned>(entry.symlink_status().permissions());
        // 077 covers the bits of group and others: 0644 leaves 044 and is listed as "644", while
        // 0600 leaves nothing.
        if (rights & 077)
            open.push_back(fmt::format("{} {:o}", entry.path().lexically_relative(folder).string(), rights));
    }
    return open;
}

/// The names of the files below `folder`.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

/// Runs the built game on `dataFolder` without a display, and gives its exit status and what it said on the terminal.
std::pair<int, std::string> RunTheGame(const fs::path& dataFolder) {
    const ScratchFolder scratch;
    // Kept in a scratch folder of its own, so that the output never turns up among the names in
    // `dataFolder` that a caller compares.
    const fs::path said = scratch.path() / "said";
    // The link leads to the running test program, so the game is expected in the same folder as
    // the tests.
    const std::string program = fs::canonical("/proc/self/exe").parent_path() / "reefspin";
    const std::string folder = dataFolder.string();
    const char* const arguments[] = {program.c_str(), "--data-dir", folder.c_str(), nullptr};
    // This is the child's whole environment. Nothing is inherited, so a display set for the tests
    // does not reach the game.
    const char* const environment[] = {"SDL_VIDEODRIVER=offscreen", "DBUS_SESSION_BUS_ADDRESS=disabled:", nullptr};

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, said.c_str(), O_WRONLY | O_CREAT, 0600);
    // Standard output shares the open file of standard error, and so its position: neither stream
    // writes over the other.
    posix_spawn_file_actions_adddup2(&streams, STDERR_FILENO, STDOUT_FILENO);
    pid_t game = 0;
    const int failure = posix_spawn(&game, program.c_str(), &streams, nullptr, const_cast<char* const*>(arguments),
                                    const_cast<char* const*>(environment));
    posix_spawn_file_actions_destroy(&streams);
    // `posix_spawn` returns the error number itself and does not set `errno`.
    if (failure != 0) return {-1, fmt::format("{} cannot be run: {}", program, std::strerror(failure))};
    int status = 0;
    waitpid(game, &status, 0);
    // A game ended by a signal gives -1, which no test mistakes for an ordinary failure.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, TextOfFile(said)};
}

std::string Script(const std::string& name) {
    return TextOfFile(ShippedAssetsFolder().parent_path() / "tests/playthroughs" / name);
}

TEST(DataFolderTest, EveryFileThatARoundMakesIsThePlayersAlone) {
    const ScratchFolder scratch;
    const fs::path data = scratch.path() / "data";
    fs::create_directory(data);
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    // Unreadable preferences, which the game keeps aside as a damaged copy.
    std::ofstream(data / "preferences.json") << "{ cut short";
    // Set after the file is made, because the umask would cut down the rights asked for at
    // creation.
    fs::permissions(data / "preferences.json",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // Files of an earlier game that others could read, which the game narrows as it opens them.
    for (const char* name : {"reefspin.log", "analytics.jsonl", "reefspin.lock"}) {
        std::ofstream(data / name) << "";
        fs::permissions(data / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read | fs::perms::others_write);
    }

    // With a mask of 0 the system takes no rights away, so those found are the ones the game asked
    // for. Under 077 a file made with 0666 would come out as 0600 and pass unnoticed.
    const Umask anyoneMayRead(0);
    PlaytestOptions options;
    options.game.world.dataFolder = data;
    std::set<std::string> made;
    const auto look = [&] {
        // Gathers the names over both scripts and all looks, as SQLite's "-wal" and "-shm" files
        // normally go when the last connection closes.
        made.merge(NamesIn(data));
        EXPECT_THAT(OpenToOthers(data), testing::IsEmpty());
    };
    // A round, then a code to reset the password with. Some files are there only while the game runs.
    for (const std::string& script : {Script("first_round.play"), std::string(R"(
            start SignIn
            click "Forgot Password Button"
            type "Reset Username Input" "marlin"
            click "Request Code Button"
            until Text@"Reset Code Hint".text contains "has written your code"
        )")}) {
        playtest::Runner runner(options, std::cerr);
        runner.Play(script);
        look();
        runner.Quit();
        look();
    }

    for (const char* expected : {"reefspin.log", "analytics.jsonl", "preferences.json", "preferences.json.damaged",
                                 "backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm", "reefspin.lock"}) {
        EXPECT_TRUE(made.contains(expected)) << expected << " was not made, so its rights went unchecked";
    }
    EXPECT_THAT(made, testing::Contains(testing::StartsWith("reset-code-")));
}

}  // namespace
}  // namespace reef

namespace reef {
namespace {

// Each link leads to a file with known text and rights outside the data folder. Neither may
// change, whether the game writes, narrows rights or sets a damaged file aside.
TEST(DataFolderTest, ALinkThatAnotherPutInTheFolderIsNeverWrittenThrough) {
    const ScratchFolder scratch;
    const fs::path data = scratch.path() / "data";
    const fs::path elsewhere = scratch.path() / "the player's own";
    fs::create_directories(elsewhere);
    // Not JSON, so that the preferences are kept aside as damaged.
    constexpr char kOwnText[] = "not to be touched";
    const auto plantLinks = [&](std::initializer_list<const char*> names) {
        // Removes the links but not what they lead to, so the files of an earlier planting stay in
        // `elsewhere` and are checked again.
        fs::remove_all(data);
        fs::create_directory(data);
        for (const char* name : names) {
            std::ofstream(elsewhere / name) << kOwnText;
            fs::permissions(elsewhere / name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                  fs::perms::others_read);
            fs::create_symlink(elsewhere / name, data / name);
        }
    };
    const auto expectUntouched = [&] {
        for (const fs::directory_entry& entry : fs::directory_iterator(elsewhere)) {
            SCOPED_TRACE(entry.path().filename().string());
            EXPECT_EQ(TextOfFile(entry.path()), kOwnText);
            // Narrowing the rights through a link would leave 0600 here, even with the text
            // unchanged.
            EXPECT_EQ(static_cast<unsigned>(entry.status().permissions()), 0644u);
        }
    };

    plantLinks({"reefspin.log", "analytics.jsonl", "preferences.json"});
    GameOptions options;
    options.world.dataFolder = data;
    {
        Game game(options);
        game.Start();
        // Sixty steps make one second of the world's time. The game is destroyed at the end of the
        // block, so what it writes on closing is covered, and the folder is free to be planted
        // anew.
        for (int frame = 0; frame < 60; ++frame) game.world().Step(1 / 60.0f);
    }
    expectUntouched();

    plantLinks({"reefspin.lock"});
    // Dangling, so that following it would make a file there.
    fs::remove(elsewhere / "reefspin.lock");
    const auto [status, said] = RunTheGame(data);
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_THAT(said, HasSubstr("holds a link named reefspin.lock"));
    EXPECT_FALSE(fs::exists(elsewhere / "reefspin.lock")) << "made through the link";
    expectUntouched();
}

TEST(DataFolderTest, ASecondCopyIsRefusedWhileTheFirstPlaysOnAndTouchesNoFile) {
    const ScratchFolder scratch;
    GameOptions options;
    options.world.dataFolder = scratch.path();
    std::set<std::string> files;
    std::string log;
    {
        Game first(options);
        first.Start();
        first.world().Step(1 / 60.0f);
        // Taken between two steps of the first game, so that a difference found below points to
        // the second copy.
        files = NamesIn(scratch.path());
        log = TextOfFile(scratch.path() / "reefspin.log");

        const auto [status, said] = RunTheGame(scratch.path());
        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_THAT(said, HasSubstr("already running on the data folder " + scratch.path().string()));
        EXPECT_EQ(NamesIn(scratch.path()), files);
        EXPECT_EQ(TextOfFile(scratch.path() / "reefspin.log"), log);
        EXPECT_NO_THROW(first.world().Step(1 / 60.0f));
    }
    // Once the first has ended, the next goes as far as this machine lets it.
    const auto [status, said] = RunTheGame(scratch.path());
    EXPECT_EQ(status, EXIT_FAILURE);
    // Both refusals end with the same exit status, so only the text shows that this run got past
    // the lock.
    EXPECT_THAT(said, AllOf(HasSubstr("no display"), Not(HasSubstr("already running"))));
}

TEST(DataFolderTest, AFailureThatIsBeingToldKeepsNoOtherOut) {
    const ScratchFolder scratch;
    bool told = false;
    const int status = RunReportingFailure(
        scratch.path(), [] { throw std::runtime_error("The game's files are damaged."); },
        [&](const std::string&, const std::string&) {
            // Without this flag the test would pass unnoticed if the callback, and the expectation
            // inside it, never ran.
            told = true;
            // The player may leave the window open, or the game be killed while it is shown.
            EXPECT_THAT(RunTheGame(scratch.path()).second, Not(HasSubstr("already running")));
        });
    EXPECT_EQ(status, EXIT_FAILURE);
    EXPECT_TRUE(told);
    EXPECT_THAT(TextOfFile(scratch.path() / "reefspin.log"), HasSubstr("The game's files are damaged."));
}

// A child process takes the lock and is killed without a chance to release it. `ready` tells the
// parent that the lock is held, and `never` gives the child something to wait on.
TEST(DataFolderTest, AGameThatWasKilledKeepsNoOtherOut) {
    const ScratchFolder scratch;
    int ready[2];
    int never[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(never), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const DataFolderLock lock(scratch.path());
        char byte = 1;
        // `_exit` skips the destructors of what the child copied from the parent, `scratch` among
        // them, and keeps the child from running on into the test.
        if (write(ready[1], &byte, 1) != 1) _exit(EXIT_FAILURE);
        // Waits for the kill.
        while (read(never[0], &byte, 1) != 0) {
        }
        _exit(EXIT_SUCCESS);
    }
    char byte = 0;
    // Blocks until the child has the lock, so the next line cannot run too early.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_THROW(DataFolderLock{scratch.path()}, AlreadyRunning);

    kill(holder, SIGKILL);
    int status = 0;
    // Once the child is reaped its descriptors are closed, so the lock is not tried while the kill
    // is still under way.
    waitpid(holder, &status, 0);
    for (const int end : {ready[0], ready[1], never[0], never[1]}) close(end);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_NO_THROW(DataFolderLock{scratch.path()});
    // The file outlives its holder, so its mere presence must not count as a game that is running.
    EXPECT_TRUE(fs::exists(scratch.path() / "reefspin.lock"));
}

}  // namespace
}  // namespace reef
