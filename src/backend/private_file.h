#pragma once

#include <filesystem>
#include <string_view>

namespace reef::backend {

/// Makes a new file that only its owner can read, and says whether it did: it does nothing if the file exists.
/// Throws if it cannot be written.
bool CreatePrivateFile(const std::filesystem::path& path, std::string_view content = {});

}  // namespace reef::backend
