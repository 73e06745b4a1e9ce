/*
 * Gives static access to the one RemoteConfiguration that the service lookup returns, and holds no
 * state of its own. Initialize asks it to fetch, and fetch listeners are added and removed under
 * an owner. The getters pass their key and fallback straight down, so what counts as a missing
 * value is decided there.
 */
#pragma once

#include <functional>

#include "engine/scene/service.h"
#include "engine/services/remote_configuration.h"

namespace reef {

/// The remote configuration in static form.
class RemoteConfig {
public:
    static void Initialize() { Source().Fetch(); }

    template <class Owner, class Action>
    static void AddFetchCompleteAction(Owner* owner, Action action) {
        Source().fetchCompleted.AddListener(owner, std::move(action));
    }
    // Takes the owner alone, so a single action cannot be picked out for removal.
    static void RemoveFetchCompleteAction(const Entity* owner) { Source().fetchCompleted.RemoveListeners(owner); }

    static bool GetBool(std::string_view key, bool fallback = false) { return Source().GetBool(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return Source().GetFloat(key, fallback); }
    static int GetInt(std::string_view key, int fallback = 0) { return Source().GetInt(key, fallback); }
    static std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) {
        return Source().GetLong(key, fallback);
    }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Source().GetString(key, fallback);
    }
    static std::vector<std::string> GetKeys() { return Source().GetKeys(); }
    /// Of the configuration itself, whatever the key.
    static std::size_t GetHashCode(std::string_view /*key*/, int /*fallback*/ = 0) {
        // Hashes the address of the service, not its contents: the value can differ between runs
        // and must not be stored.
        return std::hash<const void*>()(&Source());
    }

private:
    static RemoteConfiguration& Source() { return Service<RemoteConfiguration>(); }
};

}  // namespace reef
