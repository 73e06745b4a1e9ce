#include "backend/private_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace reef::backend {

bool CreatePrivateFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0 && errno == EEXIST) return false;
    if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());

    errno = 0;
    const bool written = content.empty() || write(file, content.data(), content.size()) == std::ssize(content);
    // A short write on a full disk leaves errno alone, and the half of a file would pass for a whole one.
    const int error = written ? 0 : errno != 0 ? errno : ENOSPC;
    close(file);
    if (written) return true;
    std::filesystem::remove(path);
    throw std::system_error(error, std::generic_category(), path.string());
}

}  // namespace reef::backend
