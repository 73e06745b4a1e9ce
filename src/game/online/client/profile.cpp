#include "game/online/client/profile.h"

#include <algorithm>
#include <cmath>

#include "game/online/client/valtor_manager.h"

namespace reef {

void ProfilePlatform::FromHashtable(const Json& table) {
    ReadField(table["PlatformKey"], platformKey);
    ReadField(table["PlatformId"], platformId);
}

bool Profile::isFriend() const {
    if (!ValtorManager::isInitialized() || !ValtorManager::instance->isAuthenticated()) return false;
    return std::ranges::count(ValtorManager::localUser()->friends, idLong, &Profile::idLong) > 0;
}

UserState Profile::state() const {
    if (!lastSeen) return UserState::Offline;
    const ValtorManager& manager = *ValtorManager::instance;
    const double seconds = std::trunc(Clock::now().SecondsSince(*lastSeen));
    if (seconds > manager.onlineSeconds) return UserState::Offline;
    return manager.playingSeconds > 0 && seconds <= manager.playingSeconds ? UserState::Playing : UserState::Online;
}

void Profile::FromJson(std::string_view text) {
    if (const Json table = Json::Parse(text); table.isObject()) FromHashtable(table);
}

void Profile::FromHashtable(const Json& table) {
    ReadField(table["Id"], idLong);
    ReadField(table["GUID"], sessionToken);
    ReadField(table["LastSeen"], lastSeen);
    ReadField(table["Username"], userName);
    ReadField(table["Email"], email);
    if (table["CustomData"].isObject()) customData = table["CustomData"];
    if (table["Platforms"].isArray()) platforms = ReadList<ProfilePlatform>(table["Platforms"].elements());
}

}  // namespace reef
