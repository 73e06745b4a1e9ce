/*
 * Loads the assets of all files in the given folders into one flat list, in the order of the
 * paths.
 */
#include "game/core/data/resource_manager.h"

#include "engine/scene/data_files.h"

namespace reef {

REGISTER(ResourceManager)

std::vector<AssetRef<Asset>> ResourceManager::LoadResources(const std::vector<std::string>& pathList) {
    std::vector<AssetRef<Asset>> assets;
    for (const std::string& folder : pathList) {
        for (const std::string& file : ListDataFiles(folder)) {
            // One file may hold several assets. A folder that is listed twice adds its assets
            // twice, and an empty path list gives an empty result.
            for (const auto& asset : LoadAssetFile(file)) assets.emplace_back(asset);
        }
    }
    return assets;
}

}  // namespace reef
