/*
 * Replaces a file by writing a draft beside it, flushing that to the disk, renaming it over the
 * target and flushing the folder.
 */
#include "engine/services/atomic_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace reef {
namespace {

bool WriteAll(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        // An interrupted write is tried again, and a short one goes on with the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

/// Puts a rename on the disk. If this fails, a power cut can only bring back the old file.
void FlushFolder(const std::filesystem::path& path) {
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);

    // The draft stands in the target's own folder, since a rename cannot cross file systems.
    std::string draft = path.string() + ".XXXXXX";
    const int file = mkostemp(draft.data(), O_CLOEXEC);
    if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());

    // Stops at the first failure, so only a complete and flushed draft is renamed.
    const bool replaced = WriteAll(file, content) && fsync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0;
    // Saved before `close` and `unlink`, which may overwrite it.
    const int error = errno;
    close(file);
    if (!replaced) {
        unlink(draft.c_str());
        throw std::system_error(error, std::generic_category(), path.string());
    }
    FlushFolder(folder);
}

}  // namespace reef
