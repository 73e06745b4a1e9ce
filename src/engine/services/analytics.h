#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/services/callback.h"
#include "engine/services/json.h"

namespace reef {

/// Whether an analytics service has all that it needs on this device.
enum class DependencyStatus { Available, UnavailablePermission, UnavailableOther };

/// The one named value that goes with an event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// What any recorder of usage events offers. It never reports back whether an event was recorded.
class Analytics {
public:
    /// The recorder that the world was provided with, or else `LocalAnalytics`.
    static Analytics& Current();

    virtual ~Analytics() = default;

    /// Calls back on the main thread, at once or later.
    virtual void CheckDependencies(Callback<DependencyStatus> onChecked) = 0;
    /// With the content of its configuration file.
    virtual void SetUp(const Json& options) = 0;
    /// It is off to begin with.
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// An event after this much real time without one begins a new session.
    virtual void SetSessionTimeout(float seconds) = 0;
    /// May be called before the set-up.
    virtual void LogEvent(const std::string& name, const AnalyticsParameter& parameter) = 0;
};

}  // namespace reef
