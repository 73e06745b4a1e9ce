#pragma once

#include <filesystem>
#include <string_view>

namespace reef {

/// Gives a file a new content, readable by its owner only: all of it or, whatever happens meanwhile, none of it.
/// Makes the folder if need be. Throws std::system_error, and leaves the old file, when it cannot.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace reef
