#pragma once

#include <filesystem>

namespace reef {

/// Opens a file as open(2) does with `flags`, making it first if need be, for its owner alone: whatever the umask, and
/// also when it was made before with more open rights. Gives the descriptor, closed at exec, or -1 with errno set.
int OpenPrivateFile(const std::filesystem::path& path, int flags);

}  // namespace reef
