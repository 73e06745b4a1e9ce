#pragma once

#include <filesystem>
#include <string_view>

namespace reef::backend {

/// Makes a new file that only its owner can read. Does nothing if the file exists; throws if it cannot be written.
void CreatePrivateFile(const std::filesystem::path& path, std::string_view content = {});

}  // namespace reef::backend
