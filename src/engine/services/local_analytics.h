#pragma once

#include <filesystem>
#include <vector>

#include "engine/services/analytics.h"

namespace reef {

/// Appends each event as a line of JSON to a file in the data folder, and sends nothing anywhere. Its options are
/// "file" and "maxBytes". A full file is renamed to end in ".1", in place of the one before.
class LocalAnalytics : public Analytics {
public:
    /// Events that wait for the set-up; later ones are dropped.
    static constexpr std::size_t kMaxWaiting = 100;

    void CheckDependencies(Callback<DependencyStatus> onChecked) override;
    void SetUp(const Json& options) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetSessionTimeout(float seconds) override { sessionTimeout = seconds; }
    void LogEvent(const std::string& name, const AnalyticsParameter& parameter) override;

private:
    void KeepSession();
    void WriteWaiting();
    void Append(const std::string& line) const;

    /// Empty in a world that keeps nothing.
    std::filesystem::path file;
    std::int64_t maxBytes = 256 << 10;
    bool isSetUp = false;
    bool isCollecting = false;
    std::vector<std::string> waiting;
    float sessionTimeout = 30 * 60;
    float lastEventTime = 0;
    /// When the session began.
    std::string session;
};

}  // namespace reef
