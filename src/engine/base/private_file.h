#pragma once

#include <filesystem>

namespace reef {

/// Opens a file as open(2) does with `flags`, making it first if need be, for its owner alone: whatever the umask, and
/// also when it was made before with more open rights. Never follows a link at `path`, which another user of a folder
/// open to others may have put there to have the player's own files written, nor opens a file of another user's, who
/// could read it or hold it. Gives the descriptor, closed at exec, or -1 with errno set (ELOOP for a link, EPERM for
/// another user's file).
int OpenPrivateFile(const std::filesystem::path& path, int flags);

}  // namespace reef
