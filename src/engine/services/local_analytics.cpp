/*
 * Queues analytics events as lines of JSON and appends them to a local file. LogEvent stamps each
 * event and puts it in waiting; WriteWaiting empties that queue once SetUp has run and collection
 * is on, so these two calls may come in either order.
 */
#include "engine/services/local_analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/private_file.h"
#include "engine/scene/clock.h"
#include "engine/scene/world.h"

namespace reef {
namespace {

namespace fs = std::filesystem;

const fs::path& DataFolder() { return World::Current().options().dataFolder; }

bool AppendTo(const fs::path& path, std::string_view line) {
    const int file = OpenPrivateFile(path, O_WRONLY | O_APPEND);
    if (file < 0) return false;
    const bool written = write(file, line.data(), line.size()) == std::ssize(line);
    return close(file) == 0 && written;
}

}  // namespace

void LocalAnalytics::CheckDependencies(Callback<DependencyStatus> onChecked) {
    std::error_code error;
    if (!DataFolder().empty()) fs::create_directories(DataFolder(), error);
    onChecked(error ? DependencyStatus::UnavailablePermission : DependencyStatus::Available);
}

void LocalAnalytics::SetUp(const Json& options) {
    // Only the last part of the name counts: logs/events.txt becomes events.txt in the data
    // folder.
    const fs::path name = fs::path(options["file"].ToText()).filename();
    if (!DataFolder().empty() && !name.empty()) file = DataFolder() / name;
    maxBytes = options["maxBytes"].ToInt64().value_or(maxBytes);
    isSetUp = true;
    WriteWaiting();
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    isCollecting = enabled;
    WriteWaiting();
}

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameter& parameter) {
    if (waiting.size() >= kMaxWaiting) return;
    KeepSession();
    Json line;
    line.Set("time", Clock::now().ToString());
    line.Set("session", session);
    line.Set("event", name);
    line.Set("parameter", parameter.name);
    std::visit([&](const auto& value) { line.Set("value", value); }, parameter.value);
    waiting.push_back(line.Dump() + '\n');
    WriteWaiting();
}

void LocalAnalytics::KeepSession() {
    // The gap is measured from the last event, not from the session's start: with 1800 seconds,
    // events at 0, 1700 and 3400 share a session, and one at 5300 begins the next.
    if (session.empty() || Clock::realTime() - lastEventTime > sessionTimeout) session = Clock::now().ToString();
    lastEventTime = Clock::realTime();
}

void LocalAnalytics::WriteWaiting() {
    if (!isSetUp || !isCollecting) return;
    // The queue is cleared even if Append fails, so a failed line is not tried again.
    for (const std::string& line : waiting) Append(line);
    waiting.clear();
}

void LocalAnalytics::Append(const std::string& line) const {
    if (file.empty() || std::ssize(line) > maxBytes) return;

    std::error_code noFile;
    const auto size = static_cast<std::int64_t>(fs::file_size(file, noFile));
    std::error_code error;
    // A file that does not exist yet sets noFile, not error, and so does not count as a failure.
    // After a failed rename nothing is appended, because the line would take the file over
    // maxBytes.
    if (!noFile && size + std::ssize(line) > maxBytes) fs::rename(file, fs::path(file) += ".1", error);
    if (error || !AppendTo(file, line)) {
        Log::Warning("An analytics event could not be written to {}", file.string());
    }
}

}  // namespace reef
