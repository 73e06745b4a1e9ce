#include "engine/services/settings.h"

#include "engine/scene/data_files.h"
#include "engine/scene/world.h"

namespace reef {

REGISTER(Settings, Settings::Backend, Settings::Rewards, Settings::Remote, Settings::Cipher, Settings::Payments,
         Settings::Ads)

Settings::Settings() : Settings(World::Current().options().assetsFolder) {}

Settings::Settings(const std::filesystem::path& assetsFolder, const std::filesystem::path& overrides) {
    ReadFile(assetsFolder / "settings.yaml", ValueOf(*this));
    if (!overrides.empty()) ReadFile(overrides, ValueOf(*this));
}

}  // namespace reef
