#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace reef {

/// Shows the player why the game has stopped, in a window; it returns once they have read it.
using FailureNotice = std::function<void(const std::string& title, const std::string& text)>;

/// Makes the folder of the player's files unless it is there, for them alone. Throws a `std::runtime_error` fit to show
/// to the player when it cannot.
void MakeDataFolder(const std::filesystem::path& folder);

/// Logs a warning when another user owns the folder, or others may write into it.
void WarnOfOthersInDataFolder(const std::filesystem::path& folder);

/// Told when another copy of the game is playing on the same data folder. It is told on the terminal and in a window
/// only, since the log belongs to that copy.
class AlreadyRunning : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the game off a data folder, whose balance and log each copy would write whole. The lock
/// ends with its holder's process, however that ends, so a game that was killed keeps no other from starting.
class DataFolderLock {
public:
    /// Makes the folder unless it is there. Throws `AlreadyRunning` while another holds it, or a
    /// `std::runtime_error` fit to show to the player when the folder cannot be made or the lock cannot be opened or
    /// taken. Holds nothing for no folder, whose game keeps no files, nor for one where nothing can be written.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    struct Held;
    std::shared_ptr<Held> held;
};

/// Runs the game while it holds the data folder's lock, and when an error stops it, tells the player: in the log of the
/// data folder, on the terminal and through `notice`. Gives the status to exit with.
int RunReportingFailure(const std::filesystem::path& dataFolder, const std::function<void()>& play,
                        const FailureNotice& notice);

}  // namespace reef
