#include "engine/base/log.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <unistd.h>

#include "engine/base/private_file.h"

namespace reef {

namespace {

constexpr std::size_t kLargestFile = 1 << 20;

struct Outlets {
    /// Recursive, since an observer may log.
    std::recursive_mutex mutex;
    std::vector<Log::Observer*> observers;
    spdlog::sinks::stderr_sink_st terminal;
    std::unique_ptr<spdlog::sinks::rotating_file_sink_st> file;

    Outlets() { terminal.set_pattern("%l: %v"); }
};

Outlets& TheOutlets() {
    static Outlets outlets;
    return outlets;
}

void WriteTo(spdlog::sinks::sink& sink, Log::Level level, std::string_view line) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    try {
        sink.log({"", kLevels[static_cast<int>(level)], line});
        sink.flush();
    } catch (const spdlog::spdlog_ex&) {
        // A full disk must not stop the game, and there is nowhere left to report it.
        return;
    }
}

}  // namespace

void Log::Write(Level level, std::string_view line) {
    Outlets& outlets = TheOutlets();
    const std::scoped_lock lock(outlets.mutex);
    for (Observer* observer : outlets.observers) observer->hear(level, line);
    if (outlets.observers.empty() && level >= Level::Warning) WriteTo(outlets.terminal, level, line);
    if (outlets.file) WriteTo(*outlets.file, level, line);
}

void Log::WriteFormatted(Level level, fmt::string_view pattern, fmt::format_args args) {
    Write(level, fmt::vformat(pattern, args));
}

void Log::SetFile(const std::string& path) {
    Outlets& outlets = TheOutlets();
    const std::scoped_lock lock(outlets.mutex);
    outlets.file.reset();
    if (path.empty()) return;
    try {
        // Made for the player alone before the sink opens it, as is each new file after the log has turned over.
        spdlog::file_event_handlers privately;
        auto checked = std::make_shared<int>(-1);
        privately.before_open = [checked](const spdlog::filename_t& name) {
            *checked = OpenPrivateFile(name, O_WRONLY | O_APPEND);
            if (*checked < 0)
                spdlog::throw_spdlog_ex(fmt::format("{} cannot be opened for the player alone", name), errno);
        };
        // The sink opens the file by its name again, which may have become a link meanwhile: it writes into the one
        // that was checked.
        privately.after_open = [checked](const spdlog::filename_t&, std::FILE* file) {
            dup3(*checked, fileno(file), O_CLOEXEC);
            close(std::exchange(*checked, -1));
        };
        outlets.file = std::make_unique<spdlog::sinks::rotating_file_sink_st>(path, kLargestFile, 1, false, privately);
        outlets.file->set_pattern("%Y-%m-%d %T %l: %v");
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("There will be no log file: {}", failure.what());
    }
}

Log::Observer::Observer(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(TheOutlets().mutex);
    TheOutlets().observers.push_back(this);
}

Log::Observer::~Observer() {
    const std::scoped_lock lock(TheOutlets().mutex);
    std::erase(TheOutlets().observers, this);
}

}  // namespace reef
