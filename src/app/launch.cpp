#include "app/launch.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// Whether a file could not be made in the folder because nothing can be written there.
bool IsReadOnly(const std::filesystem::path& folder, int error) {
    return error == EROFS ||
           ((error == EACCES || error == EPERM) && faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0);
}

/// Without its lock, a second copy could play on the same files, and the two would overwrite each other's.
std::runtime_error CannotLock(const std::filesystem::path& file, const char* what, int error) {
    return std::runtime_error(
        fmt::format("The game cannot {} the file {} ({}), which keeps a second copy of the game off the same data "
                    "folder. Check that the file is yours and that you may change it, or give the game a folder of "
                    "your own with --data-dir.",
                    what, file.string(), std::strerror(error)));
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

void WarnOfOthersInDataFolder(const std::filesystem::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return;
    const bool isOthers = status.st_uid != geteuid();
    const bool isOpen = (status.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    if (!isOthers && !isOpen) return;
    Log::Warning(
        "The data folder {} {}{}{}: files that others put in it may keep the game from starting. A folder of "
        "your own, given with --data-dir, is safer.",
        folder.string(), isOthers ? "belongs to another user" : "", isOthers && isOpen ? " and " : "",
        isOpen ? "may be written into by others" : "");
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

    const std::filesystem::path path = folder / kLockFile;
    const int file = OpenPrivateFile(path, O_RDWR);
    const int openError = errno;
    if (file < 0 && openError == ELOOP) {
        throw std::runtime_error(
            fmt::format("The data folder {} holds a link named {}, which the game does not follow. "
                        "Remove it, and start the game again.",
                        folder.string(), kLockFile));
    }
    // A folder where nothing can be written is told by the launch in its turn, as it cannot hold the player's files.
    if (file < 0 && IsReadOnly(folder, openError)) return;
    if (file < 0) throw CannotLock(path, "open", openError);
    if (flock(file, LOCK_EX | LOCK_NB) == 0) {
        held = std::make_shared<Held>(file);
        known = held;
        return;
    }
    const int error = errno;
    close(file);
    if (error != EWOULDBLOCK) throw CannotLock(path, "lock", error);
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
