#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/services/json.h"

namespace reef {

class WebReply;

/// Where the values of a fetch came from.
enum class ConfigOrigin { Default, Remote };

/// Values that can be changed without a new release: `Service<RemoteConfiguration>()`. Those of the settings
/// hold until, and unless, the address in the settings gives others.
class RemoteConfiguration {
public:
    /// Raised once for each fetch, in a later frame, whether or not the address has answered.
    Event<ConfigOrigin> fetchCompleted;

    RemoteConfiguration();

    void Fetch();

    bool GetBool(std::string_view key, bool fallback = false) const { return values[key].ToBool().value_or(fallback); }
    int GetInt(std::string_view key, int fallback = 0) const { return values[key].ToInt().value_or(fallback); }
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::vector<std::string> GetKeys() const;

private:
    void Poll();
    ConfigOrigin Apply(const WebReply& reply);

    Json values;
    /// One for each fetch under way, oldest first; null where there is no address to ask.
    std::vector<std::shared_ptr<WebReply>> fetches;
};

}  // namespace reef
