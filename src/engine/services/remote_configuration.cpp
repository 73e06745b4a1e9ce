#include "engine/services/remote_configuration.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/service.h"
#include "engine/services/record_json.h"
#include "engine/services/settings.h"
#include "engine/services/web_client.h"

namespace reef {
namespace {

/// Short, because nobody can sign in before the fetch has ended.
constexpr float kTimeoutSeconds = 5;
constexpr std::size_t kMaxValues = 1000;

}  // namespace

RemoteConfiguration::RemoteConfiguration() : values(ToJson(Service<Settings>().remoteConfig)) {
    values.Remove("url");
    // The client goes first in the frame, so that a reply is applied in the frame in which it arrives.
    Service<WebClient>();
    OnPhase(Phase::Requests, [this] { Poll(); });
}

void RemoteConfiguration::Fetch() {
    const std::string& url = Service<Settings>().remoteConfig.url;
    fetches.push_back(url.empty() ? nullptr
                                  : Service<WebClient>().Send({.url = url, .timeoutSeconds = kTimeoutSeconds}));
}

std::int64_t RemoteConfiguration::GetLong(std::string_view key, std::int64_t fallback) const {
    return values[key].ToInt64().value_or(fallback);
}

float RemoteConfiguration::GetFloat(std::string_view key, float fallback) const {
    return ParseFloat(values[key].ToText()).value_or(fallback);
}

std::string RemoteConfiguration::GetString(std::string_view key, std::string_view fallback) const {
    return values.Has(key) ? values[key].ToText() : std::string(fallback);
}

std::vector<std::string> RemoteConfiguration::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& member : values.members()) keys.push_back(member.first);
    return keys;
}

void RemoteConfiguration::Poll() {
    // A fetch that a listener starts waits for the next frame.
    for (std::size_t due = fetches.size(); due > 0; --due) {
        const std::shared_ptr<WebReply> reply = fetches.front();
        if (reply && !reply->isDone()) return;
        fetches.erase(fetches.begin());
        fetchCompleted.Invoke(reply ? Apply(*reply) : ConfigOrigin::Default);
    }
}

ConfigOrigin RemoteConfiguration::Apply(const WebReply& reply) {
    const Json remote = Json::Parse(reply.text);
    if (!reply.succeeded() || !remote.isObject() || remote.members().size() > kMaxValues) {
        Log::Warning("The remote configuration could not be fetched: {}",
                     reply.succeeded() ? "the reply is not a table of values" : reply.error);
        return ConfigOrigin::Default;
    }
    for (const auto& [key, value] : remote.members()) {
        if (!value.isNull()) values.Set(key, value);
    }
    return ConfigOrigin::Remote;
}

}  // namespace reef
