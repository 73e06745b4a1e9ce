#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace reef {

/// Where the build leaves its list of the shipped assets with their digests: beside the programs.
std::filesystem::path ShippedAssetManifest();

/// Compares an assets folder with the manifest that the build made of it, so that a damaged or incomplete install
/// is found before it can leave the player before a black screen. Throws a `std::runtime_error` fit to show to the
/// player, naming each file that is missing or not as it was built, or the manifest when it cannot be read. Gives the
/// paths that it lists, below the folder: the only files that the game may then load.
std::set<std::string, std::less<>> CheckAssets(const std::filesystem::path& folder,
                                               const std::filesystem::path& manifest);

}  // namespace reef
