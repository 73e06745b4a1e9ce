#include "app/launch.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/private_file.h"

namespace reef {
namespace {

constexpr char kTitle[] = "Reefspin cannot start";
/// Never deleted: a copy that opened it before the unlink would lock a file that the next copy no longer sees.
constexpr char kLockFile[] = "reefspin.lock";

bool CanMakeDataFolder(const std::filesystem::path& folder) {
    try {
        MakeDataFolder(folder);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

/// The game's own log file is closed by now, with the game that kept it, or was never opened.
void WriteToLog(const std::filesystem::path& dataFolder, const std::string& text) {
    const bool hasFolder = !dataFolder.empty() && CanMakeDataFolder(dataFolder);
    if (hasFolder) Log::SetFile((dataFolder / "reefspin.log").string());
    Log::Error("{}", text);
    if (hasFolder) Log::SetFile({});
}

}  // namespace

void MakeDataFolder(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (!error) return;
    throw std::runtime_error(
        fmt::format("The game keeps your files in {}, but cannot make that folder ({}). Make sure "
                    "that you may write there, or give the game another folder with --data-dir.",
                    folder.string(), error.message()));
}

/// The open lock file of a folder. Games that follow each other in one process, as the tools and the tests run them,
/// share it with the launch that holds it around them.
struct DataFolderLock::Held {
    int file;

    ~Held() { close(file); }
};

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    MakeDataFolder(folder);
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::weak_ptr<Held>> heldHere;
    const std::scoped_lock lock(mutex);
    std::erase_if(heldHere, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<Held>& known = heldHere[std::filesystem::weakly_canonical(folder)];
    if ((held = known.lock())) return;

    const int file = OpenPrivateFile(folder / kLockFile, O_RDWR);
    if (file < 0 && errno == ELOOP) {
        throw std::runtime_error(
            fmt::format("The data folder {} holds a link named {}, which the game does not follow. "
                        "Remove it, and start the game again.",
                        folder.string(), kLockFile));
    }
    // A folder where no lock can be made is one where nothing can be written, which the launch tells in its turn.
    if (file < 0) return;
    if (flock(file, LOCK_EX | LOCK_NB) == 0) {
        held = std::make_shared<Held>(file);
        known = held;
        return;
    }
    const bool isTaken = errno == EWOULDBLOCK;
    close(file);
    if (!isTaken) return;
    throw AlreadyRunning(
        fmt::format("Reefspin is already running on the data folder {}. Play on in that copy, or "
                    "close it before you start the game again.",
                    folder.string()));
}

DataFolderLock::~DataFolderLock() = default;

int RunReportingFailure(const std::filesystem::path& dataFolder, const std::function<void()>& play,
                        const FailureNotice& notice) {
    // Held until the failure is logged, so that no second copy can write into the log meanwhile, but not while the
    // notice waits for the player: the window may be a process of its own, which would keep the lock after this one
    // was killed.
    std::optional<DataFolderLock> lock;
    try {
        lock.emplace(dataFolder);
        play();
        return EXIT_SUCCESS;
    } catch (const AlreadyRunning& refusal) {
        fmt::print(stderr, "error: {}\n", refusal.what());
        notice(kTitle, refusal.what());
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        WriteToLog(dataFolder, failure.what());
        lock.reset();
        notice(kTitle, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace reef
