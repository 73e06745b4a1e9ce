#pragma once

#include <filesystem>
#include <string>

namespace reef {

/// All of a file; empty when it is missing or cannot be read.
std::string TextOfFile(const std::filesystem::path& path);

}  // namespace reef
