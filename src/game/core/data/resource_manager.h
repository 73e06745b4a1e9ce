#pragma once

#include "engine/scene/component.h"

namespace reef {

/// Reads whole folders of definitions when its scene starts, so that none is read in the middle of play.
class ResourceManager : public Component {
public:
    bool logLoadActivity = true;
    /// Below assets/.
    std::vector<std::string> resourceFolderPaths;

    static std::vector<AssetRef<Asset>> LoadResources(const std::vector<std::string>& pathList);

    DESCRIBE(ResourceManager, FIELDS(logLoadActivity, resourceFolderPaths))

private:
    void Started() override { LoadResources(resourceFolderPaths); }
};

}  // namespace reef
