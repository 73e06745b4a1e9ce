#include "game/online/client/valtor_server_info.h"

#include "game/online/client/json_text_extensions.h"
#include "game/online/client/valtor_manager.h"

namespace reef {

void ValtorServerInfo::FromHashtable(const Json& table) {
    ReadField(table["Version"], version);
    ReadField(table["Time"], time);
    if (table.Has("Settings")) settings = JsonTextExtensions::hashtableFromJson(table["Settings"].ToText());
}

std::string ValtorServerInfo::ToString() const {
    const std::string ours(ValtorManager::VALTOR_VERSION);
    const std::string comparison = version == ours ? "match" : (version < ours ? "lower: " : "greater: ") + ours;
    return fmt::format("[Valtor Server Info] Version: {} ({}) | Time: {}", version, comparison,
                       time.ToString("yyyy-MM-dd HH:mm"));
}

}  // namespace reef
