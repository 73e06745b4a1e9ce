/*
 * Opens or makes the file first, then checks the owner through the descriptor, so the answer
 * concerns the very file opened.
 */
#include "engine/base/private_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reef {

int OpenPrivateFile(const std::filesystem::path& path, int flags) {
    constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;
    const int file = open(path.c_str(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (file < 0) return file;
    struct stat status {};
    if (fstat(file, &status) != 0 || status.st_uid != geteuid()) {
        close(file);
        // Set after close, which may change errno.
        errno = EPERM;
        return -1;
    }
    fchmod(file, kOwnerOnly);
    return file;
}

}  // namespace reef
