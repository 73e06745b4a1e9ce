#include "backend/private_file.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace reef::backend {

void CreatePrivateFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0 && errno == EEXIST) return;
    if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());

    const bool written = content.empty() || write(file, content.data(), content.size()) == std::ssize(content);
    close(file);
    if (!written) throw std::system_error(std::make_error_code(std::errc::io_error), path.string());
}

}  // namespace reef::backend
